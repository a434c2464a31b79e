#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"

namespace engine {
class Routine;
class World;
struct Sprite;
}  // namespace engine

namespace game {

class ConfigDocument;

// The controller of the configuration and cross-promotion library, on the
// scene object "ZadaRudozez2015" that the host addresses by name. It seeds the
// first-run values and counts starts, publishes the configuration document's
// values as static state, raises the library's events, and handles the host's
// messages: install referrer, e-mail, promo codes, page events, sign-in results
// and popup answers. It keeps itself across scene loads.
class ZadaRudozez2015 : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ZadaRudozez2015>& c);

    using Picture = std::shared_ptr<const engine::Sprite>;

    // The class's static state and events, one per game instance.
    struct Statics {
        engine::Handle<ZadaRudozez2015> mee;
        bool isNewUser = true;
        bool ShowAchievementsOnSignIn = false;
        bool ShowLeaderBoardsOnSignIn = false;
        bool ShowSavedGamessOnSignIn = false;
        bool CSignIn = false;
        bool PromoCodeActivated = false;
        std::string myrefff;

        // The rating and sharing offers.
        std::vector<int> RateLevels_ex;
        int Coins_rate = 0;
        std::optional<std::string> Rate_text;
        int FBShare_Coins = 0;
        std::optional<std::string> FBShare_text;

        // Cross-promotion.
        bool IsFreeCashPopupOpened = false;
        std::vector<std::string> FreeCashGames;
        std::vector<int> FreeCashCoins;  // one per entry of FreeCashGames
        std::vector<std::string> allgamesData;
        std::vector<std::string> allMoregamesImgData;
        std::vector<std::string> allMoregamesLinkData;
        std::map<std::string, Picture, std::less<>> MoreGameImages;  // by picture URL
        std::string MoreGamesPngLocation;
        std::optional<std::string> DownLoadFreegameImg;
        std::optional<std::string> DownLoadFreegameData;
        std::string currenGame;
        Picture newGamePic;
        Picture FreeDownloaadGamePic;

        engine::Signal<> ClaimedSuccessEvent;
        engine::Signal<> UpdateXMLEvent;
        engine::Signal<> CheckSkipLevelEvent;
        engine::Signal<> DownloadFreeCashGame;
        engine::Signal<bool> TesterEventIm;
    };
    static Statics& statics(engine::World& world);

    static constexpr const char* PGS_KEY = "PGSSignedIn";

    // Sprites of the menu's "SignIn" button: signed out, signed in.
    std::vector<const engine::Sprite*> _GPGSSpr;
    bool processingRef = false;  // a referrer report is under way

    void awake() override;
    void start() override;

    // Raise their events; nothing in the game calls them.
    static void ShouldUpdateXML(engine::World& world, bool value);
    static void SetSkipLevel(engine::World& world);

    // Host messages.
    void myreferrer(std::string_view ref);
    void OnEmail(std::string_view mail);
    void onPromoCode(std::string_view text);
    void setMoreGames();
    void onMenuPageAdEvent();
    void onLevelCompletePageAdEvent() {}
    void onLevelFailPageAdEvent() {}
    void onIngamePageEvent() {}
    void onOthersPageAdEvent() {}
    void fbdone() {}
    void OnPopupClicked(std::string_view answer);

    // Game services.
    void authenticationSucceededEvent(std::string_view id);
    void userSignedOutEvent();
    void HandleauthenticationFailedEvent(std::string_view reason);
    void loadSnapshotFailedEvent(std::string_view error);
    void saveSnapshotSucceededEvent();
    void saveSnapshotFailedEvent(std::string_view error);
    void finishedSharingEvent(std::string_view error);
    void OnRateClicked(std::string_view answer);

    // Cross-promotion, for a menu that offers the maker's games.
    static std::string getPngUrl(engine::World& world, std::string_view packageId);
    static std::string getLinkToUrl(engine::World& world, std::string_view packageId);
    static void refreshNewGameData(engine::World& world);
    static void downLoadNewGame(engine::World& world);
    static bool cliamNow(engine::World& world);
    static void moreGames(engine::World& world);
    void trythis();

private:
    Statics& state() const;
    const ConfigDocument* document() const;
    void readRatingOffer(const ConfigDocument& document);
    void setSignInSprite(std::size_t index);

    engine::Routine reportReferrer(std::string referrer);
    engine::Routine reportEmail(std::string mail);
    engine::Routine loadImage(std::string url);
    engine::Routine loadMgImage(std::size_t index);
    engine::Routine DownloadGameImage();
};

}  // namespace game
