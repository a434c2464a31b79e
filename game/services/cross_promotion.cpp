/*
 * Offers the player other games: it fills shared statics from the configuration document, fetches
 * pictures in routines, and keeps a pending claim in the settings store. setMoreGames fills the
 * more-games and free-cash lists. onMenuPageAdEvent fills allgamesData, from which
 * refreshNewGameData picks currenGame; downLoadNewGame stores that game as the pending claim and
 * opens its store page, and cliamNow closes the claim once the game is installed. The static
 * methods work on the statics and the store, and go through s.mee only for a routine or a delayed
 * call, which need a live component.
 */
#include <string>

#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/routine.hpp"
#include "engine/web/picture_sprite.hpp"
#include "engine/web/url.hpp"
#include "engine/web/web_awaiter.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/config_document.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/plus_buttons.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/values.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

namespace {

// Stored keys of the free-game claim and the free-cash offer.
constexpr const char* kClaiming = "CClaiming";  // the game the player was sent to; "" for none
constexpr const char* kOffered = "newgames";    // "_" + id for every game offered so far
// The game claimed last; the next claim overwrites it.
constexpr const char* kClaimed = "Cdone";
// Position in FreeCashGames of the game on offer; 0 when nothing is stored.
constexpr const char* kFreeCashIndex = "CurrentFreeCashGame";
// Package id of the free-cash game whose store page was opened after a "yes".
constexpr const char* kInstalling = "IsGameInstalling";

constexpr const char* kClaimReferrer = "&referrer=Korbex2016_2lives";

// Reads the claim from the store and not from currenGame, so kClaiming must be written before this
// is called.
std::string claimLink(engine::World& world) {
    return ZadaRudozez2015::getLinkToUrl(world, settingsOf(world).getString(kClaiming, "")) +
           kClaimReferrer;
}

// Asks for the answer to be decoded as a picture. The loaders test both ok and picture before they
// use it.
engine::WebRequestOptions picture() {
    return {.decodePicture = true};
}

}  // namespace

// The folder is put in front as it stands, with no slash added, so the configured FolderLocation
// has to end in one.
std::string ZadaRudozez2015::getPngUrl(engine::World& world, std::string_view packageId) {
    // "com.example.racer": the picture is racer.jpg; an id without a third part has none.
    std::string_view rest = packageId;
    // Each pass drops one leading part: "com.example.racer.free" becomes "example.racer.free",
    // then "racer.free", and the cut at the next dot leaves "racer".
    for (int part = 0; part < 2; ++part) {
        std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos) return "";
        rest = rest.substr(dot + 1);
    }
    std::string_view name = rest.substr(0, rest.find('.'));
    // An id such as "com.example." gets this far with an empty third part.
    if (name.empty()) return "";
    return statics(world).MoreGamesPngLocation + engine::percentEncoded(name) + ".jpg";
}

std::string ZadaRudozez2015::getLinkToUrl(engine::World& world, std::string_view packageId) {
    return ServiceSettings::of(world).storeLinks.details + engine::percentEncoded(packageId);
}

// The free-download offer, the more-games and free-cash lists, then the rating
// and sharing offers.
void ZadaRudozez2015::setMoreGames() {
    const ConfigDocument* doc = document();
    if (!doc) return;
    Statics& s = state();
    if (auto offer = doc->first("DownLoadFreegame")) {
        s.DownLoadFreegameImg = (*offer)["FreegameImg"];
        s.DownLoadFreegameData = (*offer)["FreegameLink"];
        // The address must be in the statics before the routine starts, because DownloadGameImage
        // reads it from there.
        startRoutine(DownloadGameImage());
    }
    if (auto pictures = doc->first("moregamepngs")) {
        // Must be set before the loop below, since getPngUrl builds each address from it. Without
        // a moregamepngs element the moregame entries are not read at all.
        s.MoreGamesPngLocation = (*pictures)["FolderLocation"];
        std::vector<ConfigElement> games = doc->all("moregame");
        // Both lists get one slot for each moregame element, so index i means the same game in
        // both. A game with downloadcoins leaves its slots empty.
        s.allMoregamesImgData.assign(games.size(), "");
        s.allMoregamesLinkData.assign(games.size(), "");
        for (std::size_t i = 0; i < games.size(); ++i) {
            const std::string& id = games[i]["packageID"];
            const std::string& coins = games[i]["downloadcoins"];
            if (!coins.empty()) {
                // The two free-cash lists are filled together and only with a readable amount, so
                // that a position names a game and its coins. With downloadcoins "50" the game
                // joins them; with "fifty" it is only logged. Either way it stays off the
                // more-games lists.
                if (std::optional<int> amount = decimalInteger(coins)) {
                    s.FreeCashGames.push_back(id);
                    s.FreeCashCoins.push_back(*amount);
                } else {
                    log().warning("moregame " + id + ": downloadcoins is not a number: \"" + coins +
                                  "\"");
                }
                continue;
            }
            s.allMoregamesImgData[i] = getPngUrl(world(), id);
            s.allMoregamesLinkData[i] = getLinkToUrl(world(), id);
            if (s.allMoregamesImgData[i].empty())
                log().warning("moregame \"" + id + "\" has no picture name");
            else
                startRoutine(loadMgImage(i));
        }
    }
    readRatingOffer(*doc);
}

// Without a ratepopup element nothing changes. When ratecoins is not a number, the coin amounts
// keep their earlier values while the texts and levels are still taken.
void ZadaRudozez2015::readRatingOffer(const ConfigDocument& doc) {
    std::optional<ConfigElement> offer = doc.first("ratepopup");
    if (!offer) return;
    Statics& s = state();
    const std::string& coins = (*offer)["ratecoins"];
    std::optional<int> amount = decimalInteger(coins);
    if (!amount) log().warning("ratepopup: ratecoins is not a number: \"" + coins + "\"");
    if (amount) s.Coins_rate = *amount;
    s.Rate_text = (*offer)["ratemsg"];
    // The list only grows: each reading appends its levels again.
    for (std::string_view item : split((*offer)["levelNums"], '_')) {
        // A bad item is logged and skipped by itself: "3_x_8" adds 3 and 8.
        if (std::optional<int> level = decimalInteger(item))
            s.RateLevels_ex.push_back(*level);
        else
            log().warning("ratepopup: levelNums item is not a number: \"" + std::string(item) +
                          "\"");
    }
    if (amount) s.FBShare_Coins = *amount;
    s.FBShare_text = (*offer)["ratemsg"];
}

// Works on its own copy of the address, so refilling the list during the download cannot change
// the key the picture is stored under. A failed download adds no entry.
engine::Routine ZadaRudozez2015::loadMgImage(std::size_t index) {
    std::string url = state().allMoregamesImgData[index];
    engine::WebResult result = co_await engine::webGet(webOf(world()), url, picture());
    if (!result.ok || !result.picture) co_return;
    // Two games with one picture keep the download that finished first.
    state().MoreGameImages.try_emplace(url, engine::spriteOf(url, std::move(*result.picture)));
}

// A failed download leaves FreeDownloaadGamePic as it was.
engine::Routine ZadaRudozez2015::DownloadGameImage() {
    std::string url = state().DownLoadFreegameImg.value_or("");
    engine::WebResult result = co_await engine::webGet(webOf(world()), url, picture());
    if (result.ok && result.picture)
        state().FreeDownloaadGamePic = engine::spriteOf(url, std::move(*result.picture));
}

// The +1 button is made and hidden at once; then the games on offer are those
// the device does not have.
void ZadaRudozez2015::onMenuPageAdEvent() {
    if (PlusButtonsAPIExample* plus = PlusButtonsAPIExample::mee(world())) {
        plus->CreatePlusButtons();
        plus->HideButtons();
    }
    const ConfigDocument* doc = document();
    if (!doc) return;
    std::vector<ConfigElement> games = doc->all("newgame");
    std::vector<std::string>& slots = state().allgamesData;
    // An installed game leaves an empty slot instead of shortening the list, so slot i still
    // belongs to the i-th newgame element. refreshNewGameData passes over the empty ones.
    slots.assign(games.size(), "");
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string& id = games[i]["packageID"];
        // With no facade registered the answer is false, so every listed game then counts as not
        // installed.
        if (!gameConfigs::isGameInstalled(world(), id)) slots[i] = id;
    }
    refreshNewGameData(world());
}

// The pending claim, else the first game not offered before.
void ZadaRudozez2015::refreshNewGameData(engine::World& world) {
    Statics& s = statics(world);
    // Cleared first, so that the previous offer's picture does not stay while the new one loads or
    // when nothing is left to offer.
    s.newGamePic = nullptr;
    s.currenGame = "";
    std::string choice = settingsOf(world).getString(kClaiming, "");
    if (choice.empty()) {
        std::string offered = settingsOf(world).getString(kOffered, "");
        for (const std::string& id : s.allgamesData)
            if (!id.empty() && offered.find(id) == std::string::npos) {
                choice = id;
                break;
            }
        if (choice.empty()) return;
    }
    s.currenGame = choice;
    std::string url = getPngUrl(world, choice);
    treeOf(world).log().info("new game picture: " + url);
    // The routine needs a live component to run on. Without one currenGame is still set, but
    // newGamePic stays null.
    if (ZadaRudozez2015* live = s.mee.get()) live->startRoutine(live->loadImage(url));
}

// Takes the address by value, because the routine goes on after the caller's own string is gone.
engine::Routine ZadaRudozez2015::loadImage(std::string url) {
    std::string game = state().currenGame;
    engine::WebResult result = co_await engine::webGet(webOf(world()), url, picture());
    if (!result.ok || !result.picture) {
        log().warning("new game picture failed: " + result.error);
        co_return;
    }
    // A picture that arrives after the offer moved on belongs to no offer.
    if (state().currenGame == game)
        state().newGamePic = engine::spriteOf(url, std::move(*result.picture));
}

void ZadaRudozez2015::downLoadNewGame(engine::World& world) {
    Statics& s = statics(world);
    auto& store = settingsOf(world);
    store.setString(kClaiming, s.currenGame);
    store.setString(kOffered, store.getString(kOffered, "") + "_" + s.currenGame);
    // Flushed before the store page opens, so the claim is already written when the player leaves
    // the game. claimLink also depends on the kClaiming value set above.
    store.flush();
    toast(world, "Come back and Claim after installed the game");
    hostOf(world).openURL(claimLink(world));
}

// Returns true only when the pending game is installed. Otherwise the stored claim is left alone,
// so the player can install the game and try again.
bool ZadaRudozez2015::cliamNow(engine::World& world) {
    Statics& s = statics(world);
    auto& store = settingsOf(world);
    s.currenGame = store.getString(kClaiming, "");
    if (s.currenGame.empty() || !gameConfigs::isGameInstalled(world, s.currenGame)) {
        toast(world, "Install Game to claim Lives.");
        if (ZadaRudozez2015* live = s.mee.get()) live->invoke("trythis", 1.0);
        return false;
    }
    store.setString(kClaimed, s.currenGame);
    // Must be emptied before refreshNewGameData runs, or that would choose the game just claimed
    // again.
    store.setString(kClaiming, "");
    store.flush();
    // Emitted after the flush, so a listener that reads the store finds the claim already closed.
    s.ClaimedSuccessEvent.emit();
    toast(world, "Congrats! You have earned 2 FREE Lives!");
    s.currenGame = "";
    refreshNewGameData(world);
    return true;
}

// Opens the store page of the pending claim again.
void ZadaRudozez2015::trythis() {
    hostOf(world()).openURL(claimLink(world()));
}

// Acts only on "yes" while the free-cash popup is marked as open. Every path lowers the mark, so
// one opening leads to one download at most.
void ZadaRudozez2015::OnPopupClicked(std::string_view answer) {
    Statics& s = state();
    if (answer != "yes" || !s.IsFreeCashPopupOpened) {
        s.IsFreeCashPopupOpened = false;
        return;
    }
    s.IsFreeCashPopupOpened = false;
    int index = settingsOf(world()).getInt(kFreeCashIndex, 0);
    // The index comes from the store and the list from the document, so they may not fit each
    // other. With three games 0 to 2 pass, and 3 ends the call.
    if (index < 0 || std::size_t(index) >= s.FreeCashGames.size()) return;
    // A copy, so the id used for the link stays valid even if a listener of the event below
    // changes the list.
    const std::string id = s.FreeCashGames[std::size_t(index)];
    settingsOf(world()).setString(kInstalling, id);
    settingsOf(world()).flush();
    s.DownloadFreeCashGame.emit();
    hostOf(world()).openURL(getLinkToUrl(world(), id));
}

void ZadaRudozez2015::moreGames(engine::World& world) {
    const std::string& link = gameConfigs::statics(world).MoreAdClickLink;
    treeOf(world).log().info("more games: " + link);
    // An empty link has been logged above but opens nothing.
    if (!link.empty()) hostOf(world).openURL(link);
}

}  // namespace game
