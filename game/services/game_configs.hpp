#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/services/config_document.hpp"

namespace engine {
class World;
struct TextAsset;
}  // namespace engine

namespace game {

// The native facade: the configuration library's one gateway to the Android
// side (toasts, sharing, promo codes, install checks, popups, page actions and
// the configuration document). This build has no Android side: every operation
// accepts its arguments and does nothing, and the facade never registers
// itself, so `mee` stays empty and every caller skips its call. A facade that
// can reach a platform derives from it and registers (LocalGameConfigs).
class gameConfigs : public engine::Component {
public:
    static void describe(engine::ClassBuilder<gameConfigs>& c);

    // The class's static state, one per game instance.
    struct Statics {
        engine::Handle<gameConfigs> mee;
        std::string MENU_page = "menupage";
        std::string INGAME_page = "ingamepage";
        std::string LEVELCOMPLETE_page = "levelcompletpage";
        std::string LEVELFAIL_page = "levelfailpage";
        std::string OTHER_page = "otherspage";
        std::string gamePackageID;    // this game's store package id, from the menu image ad
        std::string menuAdClickLink;  // tap-through link of the menu image ad
        std::string MoreAdClickLink;  // the more-games link
        bool LoadedNextScene = false;
    };
    static Statics& statics(engine::World& world);
    // The registered facade, or null.
    static gameConfigs* mee(engine::World& world);

    // Instance settings, set on the scene object.
    std::string xmlPaths3 = "s3bucketpath/allcomman.xml";
    std::string backupLink = "yourcompanypath/allcomman.xml";
    std::string xmlNameInResouse = "allcommon";
    const engine::TextAsset* textAsset = nullptr;
    int gameXML_ID = 0;  // this game's number in the maker's catalogue
    std::string ExitPageURL;

    // The configuration document; none unless a facade was given one.
    const ConfigDocument* xmlDoc() const { return xmlDoc_.get(); }

    // Whether the store package is installed on the device: false unless a
    // registered facade can tell.
    static bool isGameInstalled(engine::World& world, std::string_view packageId);
    static void moreGames() {}

    // The operations of the Android side.
    virtual void runActions(std::string_view /*page*/, int /*level*/) {}
    virtual void jarToast(std::string_view /*text*/) {}
    virtual void clickstorePHP(std::string_view /*targetId*/, std::string_view /*clickType*/) {}
    virtual void showAsyncLoader() {}
    virtual void shareWhatsapp(std::string_view /*message*/) {}
    virtual void shareTwitter(std::string_view /*message*/) {}
    virtual void shareFBMessenger(std::string_view /*message*/) {}
    virtual void usePromoCode(std::string_view /*message*/, std::string_view /*code*/) {}
    virtual void showCustomPopup(std::string_view /*message*/, std::string_view /*yesButton*/,
                                 std::string_view /*cancelButton*/, std::string_view /*title*/,
                                 std::string_view /*popupId*/) {}
    virtual void jarclass(std::string_view /*androidMethod*/, std::string_view /*text*/) {}
    virtual void sendGmailFeebBack(std::string_view /*subject*/, std::string_view /*text*/) {}
    virtual void checkpages(std::string_view /*keys*/, std::string_view /*action*/) {}
    virtual void loadActions(const std::vector<std::string>& /*actions*/) {}
    virtual void forlocalXML() {}
    virtual void xmlparseNSetData(std::string_view /*document*/) {}
    virtual void forRateCheck() {}
    virtual void loadAdmobForMenu() {}
    virtual void loadmenusomedelay() {}

protected:
    // Makes this facade the one every caller reaches.
    void registerAsMee();
    virtual bool gameInstalled(std::string_view /*packageId*/) const { return false; }

    std::unique_ptr<ConfigDocument> xmlDoc_;
};

// Shows a toast through the registered facade; nothing without one.
void toast(engine::World& world, std::string_view text);

}  // namespace game
