#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/common/host_side.hpp"
#include "app/desktop/host/sample_ads.hpp"
#include "app/desktop/render/painter.hpp"

namespace engine {
class World;
}

namespace desktop {

// The host a person plays against on the desktop: it shows what a phone's host
// app would (rewarded videos, alerts, its quit dialog, the privacy text) as
// overlays drawn over the game, answers the channel request, and keeps a log
// of every message.
class DevHost final : public app::HostSide {
public:
    struct Options {
        std::string channel;                 // the text every "onChannelInfo" gets
        std::optional<std::string> operate;  // what "onReqOperate" gets, if anything
        double videoSeconds = 5;             // length of a rewarded video
        std::string language = "en";         // "en" or "zh-...": the overlays' words
        bool echo = false;                   // each log line also goes to standard error
        // Opens a link; null: the system's browser.
        std::function<void(const std::string& url)> openLink;
    };

    explicit DevHost(Options options);

    void openURL(std::string_view url) override;
    void quit() override;

    // Between frames, before the world's tick: posts the answers owed to
    // `world` in the order they became due, runs the video's countdown and ages
    // the toasts, on real time.
    void update(engine::World& world, double realSeconds);

    // A press at a window point (origin bottom left) in a window of `window`
    // pixels, the size the painter draws in; true when an overlay took it, so
    // the game must not see it.
    bool press(glm::vec2 point, glm::vec2 window);
    // While a video, the quit dialog or the privacy text is up the game gets no
    // input.
    bool modal() const { return dialog_ != Dialog::None; }
    // While a video plays the game's sound should hold.
    bool showingVideo() const { return dialog_ == Dialog::Video; }
    // Escape: closes the privacy text, declines the quit dialog, skips a video
    // (closes it once watched). True when it closed something.
    bool escape();

    // A phone's host tells the player when the game's progress cannot be saved.
    void saveFailed();

    void toggleLog() { showLog_ = !showLog_; }
    // A notification, as the push service hands over one that the player opened
    // from outside the game: 500 coins.
    void deliverNotification(engine::World& world);
    // The host asks for one of its operations, the lucky bag rain and the random
    // props in turn, as a phone's host app may at any moment.
    void requestOperation(engine::World& world);
    // A sample native ad, its pictures served by this host: on the full card,
    // or (icon) as the icon card's mini picture.
    void sendNativeAd(engine::World& world, bool icon);
    bool quitRequested() const { return quit_; }

    void draw(Painter& painter) const;

    // Every message, answer and link so far (the latest few hundred), oldest
    // first, each with the host's real time.
    const std::deque<std::string>& log() const { return log_; }

private:
    enum class Dialog { None, Video, Quit, Privacy };
    struct Toast {
        std::string text;
        double age = 0;
    };

    struct DialogView;  // the open dialog's shape and words

    std::string_view videoPurpose(std::string_view tag) const;
    std::string_view words(std::string_view english, std::string_view chinese) const;
    bool videoWatched() const;
    void open(Dialog dialog);
    void closeVideo();
    void noteMessage(std::string_view method, std::string_view argument) override;
    void respond(app::HostRequest request, std::string_view argument) override;
    void noteAnswer(const Answer& answer) override;
    void note(std::string text);
    void pressButton(std::size_t index);
    DialogView dialogView() const;

    void drawDialog(Painter& painter) const;
    void drawToasts(Painter& painter) const;
    void drawLog(Painter& painter) const;

    Options options_;
    bool chinese_ = false;
    double now_ = 0;
    Dialog dialog_ = Dialog::None;
    std::string videoTag_;
    double videoElapsed_ = 0;
    std::vector<Toast> toasts_;
    std::deque<std::string> log_;
    bool showLog_ = false;
    bool quit_ = false;
    unsigned operations_ = 0;  // operation requests sent so far
    SampleAds sampleAds_;
};

}  // namespace desktop
