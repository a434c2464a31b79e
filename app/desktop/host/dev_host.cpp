/*
 * Plays the phone host's part on the desktop. The game's requests reach respond(), which opens a
 * dialog, adds a toast or owes an answer, and update() sends the owed answers between frames.
 * dialog_ holds the one dialog that is up; press() and escape() close it, and closing a video owes
 * its result. Both press() and drawDialog() lay the dialog out from dialogView() through
 * layoutDialog(), so the buttons take presses where they are drawn.
 */
#include "app/desktop/host/dev_host.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/desktop/host/dialog_layout.hpp"
#include "app/desktop/host/privacy_notice.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/services/push_service.hpp"
#include "kit/ui/text_height.hpp"

namespace desktop {

namespace {

namespace callbacks = game::ClientIdeCallback;

// A toast lives 3 s: 2.5 s at full strength, then 0.5 s of fading.
constexpr double kToastShown = 2.5;  // seconds at full strength
constexpr double kToastFade = 0.5;
constexpr std::size_t kLogKept = 500;
constexpr std::size_t kLogShown = 20;
// Bytes, not characters: a Chinese character usually takes three in UTF-8, so a line holds about
// 32 of them.
constexpr std::size_t kLogLineBytes = 96;
// Sixty frames of 1/60 s make a second, give or take the rounding.
constexpr double kTimeSlack = 1e-9;

namespace colors {
constexpr glm::vec4 backdrop{0.f, 0.f, 0.f, 0.6f};
constexpr glm::vec4 card{0.11f, 0.12f, 0.15f, 0.97f};
constexpr glm::vec4 title{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 text{0.82f, 0.84f, 0.88f, 1.f};
constexpr glm::vec4 barTrack{0.24f, 0.26f, 0.3f, 1.f};
constexpr glm::vec4 barFill{0.96f, 0.66f, 0.16f, 1.f};
constexpr glm::vec4 mainButton{0.2f, 0.5f, 0.92f, 1.f};
constexpr glm::vec4 otherButton{0.3f, 0.32f, 0.37f, 1.f};
constexpr glm::vec4 toast{0.08f, 0.08f, 0.09f, 0.88f};
constexpr glm::vec4 logPanel{0.f, 0.f, 0.f, 0.55f};
constexpr glm::vec4 logText{0.78f, 0.92f, 0.8f, 1.f};
}  // namespace colors

// Scales the colour's own alpha instead of replacing it, so the toast's 0.88 is 0.44 halfway
// through the fade.
glm::vec4 faded(glm::vec4 color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}

// At most `bytes` of `text`, cut between characters, so a long JSON answer
// stays on its line of the log panel.
std::string shortened(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut lies inside a character and moves back: with three-byte characters, a limit of 4 becomes
    // 3.
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "…";
}

std::string quoted(std::string_view name, std::string_view argument) {
    return std::string(name) + " \"" + std::string(argument) + "\"";
}

}  // namespace

// What the open dialog says, rebuilt on each call. The title, body and button words are views, so
// their text must outlive this struct; the status is an owned string because the countdown is put
// together on the spot.
struct DevHost::DialogView {
    DialogShape shape;
    std::string_view title;
    std::string_view body;
    std::string status;
    float progress = 0;
    std::vector<std::string_view> buttons;  // the first is the main one
};

// Reads options_, not the moved-from parameter; options_ is declared before chinese_ and so is
// already set. Any language starting with "zh" gets Chinese, the rest English.
DevHost::DevHost(Options options)
    : options_(std::move(options)), chinese_(options_.language.starts_with("zh")) {}

void DevHost::saveFailed() {
    note("save failed");
    toasts_.push_back({std::string(words("Your progress could not be saved", "进度未能保存"))});
}

// What a rewarded video is watched for, by the game's tag for it, as a phone's
// ad placement would say; a tag it does not know is just a video.
std::string_view DevHost::videoPurpose(std::string_view tag) const {
    // Tags are matched exactly, including case.
    if (tag == "Brawns") return words("Watch to get 2 brawn", "观看获得 2 点体力");
    if (tag == "unLock") return words("Watch to unlock the next level", "观看解锁下一关");
    if (tag == "sign") return words("Watch for 50 more seconds", "观看多得 50 秒");
    return words("A short video", "一段短视频");
}

// Returns one of the two views it was given, so both texts must outlive the result; string
// literals do.
std::string_view DevHost::words(std::string_view english, std::string_view chinese) const {
    return chinese_ ? chinese : english;
}

void DevHost::noteMessage(std::string_view method, std::string_view argument) {
    note("game  " + quoted(method, argument));
}

void DevHost::respond(app::HostRequest request, std::string_view argument) {
    using app::HostRequest;
    switch (request) {
        case HostRequest::Video:
            // A video that cannot show now is refused at once: its caller waits for an answer.
            if (modal()) {
                // The dialog already up stays as it is, and the refusal waits with the other owed
                // answers for update().
                owe(std::string(callbacks::VideoFailed), "busy");
                return;
            }
            // Copied, since dialogView() reads the tag on later frames, when the text behind the
            // argument may be gone.
            videoTag_ = argument;
            videoElapsed_ = 0;
            open(Dialog::Video);
            break;
        // A toast is not modal, so an alert also shows while a dialog is up and leaves the game
        // its input.
        case HostRequest::Alert:
            toasts_.push_back({std::string(argument)});
            break;
        // While another dialog is up, open() drops this request and the one for the privacy
        // policy, and no answer is owed.
        case HostRequest::Quit:
            open(Dialog::Quit);
            break;
        case HostRequest::Privacy:
            open(Dialog::Privacy);
            break;
        case HostRequest::PrivacyText:
            owe(std::string(callbacks::PrivacyText), std::string(privacyNotice(chinese_)));
            break;
        case HostRequest::Channel:
            owe(std::string(callbacks::Channel), options_.channel);
            break;
        case HostRequest::Operate:
            // With no operation configured the request gets no answer.
            if (options_.operate) owe(std::string(callbacks::AcceptOperate), *options_.operate);
            break;
        case HostRequest::Other:
            break;
    }
}

void DevHost::noteAnswer(const Answer& answer) {
    // An answer without an argument is logged with empty quotes, the same as one whose argument is
    // empty.
    note("host  " + quoted(answer.callback, answer.argument.value_or("")));
}

void DevHost::openURL(std::string_view url) {
    note("open  " + std::string(url));
    // SDL_OpenURL needs a null-terminated string, which a string_view does not promise.
    std::string link(url);
    if (options_.openLink)
        options_.openLink(link);
    else if (SDL_OpenURL(link.c_str()) != 0)
        note("open failed: " + std::string(SDL_GetError()));
}

void DevHost::deliverNotification(engine::World& world) {
    game::PushNotification notification{
        std::string(words("500 coins are waiting for you", "500 金币等你来领")),
        game::PushData{{"coins", "500"}}, false};
    // Logged before the notification is moved from, as its message may be empty afterwards.
    note("push  opened \"" + notification.message + "\" {\"coins\": \"500\"}");
    game::PushService::of(world).deliver(std::move(notification));
}

void DevHost::requestOperation(engine::World& world) {
    constexpr std::string_view kTypes[] = {game::JOperate::LBR, game::JOperate::RP};
    // The counter's parity picks the type, so calls give LBR, RP, LBR and so on. Unsigned overflow
    // wraps from an odd number to 0, which keeps the turns.
    post(world, {std::string(callbacks::AcceptOperate), std::string(kTypes[operations_++ % 2])});
}

void DevHost::sendNativeAd(engine::World& world, bool icon) {
    std::string record = sampleAds_.record(world, icon, chinese_);
    // An empty record means that there is no ad to send, so only the log hears of it.
    if (record.empty()) {
        note("native ad: its pictures cannot be served");
        return;
    }
    owe(icon ? "callIconNaviteData" : "callNaviteData", std::move(record));
}

// Takes effect without asking, unlike HostRequest::Quit, which puts up the dialog first.
void DevHost::quit() {
    note("quit");
    quit_ = true;
}

// One dialog at a time: a request while one is up opens nothing.
void DevHost::open(Dialog dialog) {
    // Because of this check, replacing or closing a dialog cannot go through open(); the closing
    // code sets dialog_ to None itself.
    if (!modal()) dialog_ = dialog;
}

bool DevHost::videoWatched() const {
    // Summed frame times can end a hair short of the length, such as 4.9999999999 of 5 s; the
    // slack counts that as watched. A length of 0 is watched at once.
    return videoElapsed_ >= options_.videoSeconds - kTimeSlack;
}

// Shared by the button and Escape, so a video that was opened owes one answer however it is
// closed: "ok" once watched, "skipped" before that.
void DevHost::closeVideo() {
    if (videoWatched())
        owe(std::string(callbacks::VideoWatched), "ok");
    else
        owe(std::string(callbacks::VideoFailed), "skipped");
    dialog_ = Dialog::None;
}

void DevHost::note(std::string text) {
    char stamp[32];
    // The time is padded to eight places so that the lines align: 12.5 becomes "   12.50" and two
    // spaces.
    std::snprintf(stamp, sizeof stamp, "%8.2f  ", now_);
    std::string line = stamp + std::move(text);
    if (options_.echo) std::fprintf(stderr, "%s\n", line.c_str());
    log_.push_back(std::move(line));
    // Each call adds one line, so dropping one is enough to stay within the limit.
    if (log_.size() > kLogKept) log_.pop_front();
}

void DevHost::update(engine::World& world, double realSeconds) {
    now_ += realSeconds;
    // Answers go out before the clocks below advance. One owed after this point, for example by a
    // press, waits for the next update.
    answerOwed(world);
    if (dialog_ == Dialog::Video)
        videoElapsed_ = std::min(videoElapsed_ + realSeconds, options_.videoSeconds);
    for (Toast& toast : toasts_) toast.age += realSeconds;
    // The fade has reached zero at this age, so a toast goes without a visible jump.
    std::erase_if(toasts_, [](const Toast& t) { return t.age >= kToastShown + kToastFade; });
}

bool DevHost::press(glm::vec2 point, glm::vec2 window) {
    if (!modal()) return false;
    // Uses the layout for the size given, so `window` must match the painter's screen size. A
    // press beside the buttons does nothing but still counts as taken, which keeps it from the
    // game.
    if (auto button = buttonAt(layoutDialog(dialogView().shape, window), point))
        pressButton(*button);
    return true;
}

void DevHost::pressButton(std::size_t index) {
    switch (dialog_) {
        case Dialog::Video:
            closeVideo();
            break;
        case Dialog::Quit:
            // The index follows the order of the buttons in dialogView(): 0 is Quit, 1 is Cancel.
            // The other dialogs have a single button and ignore it.
            if (index == 0) quit_ = true;
            dialog_ = Dialog::None;
            break;
        case Dialog::Privacy:
            dialog_ = Dialog::None;
            break;
        case Dialog::None:
            break;
    }
}

bool DevHost::escape() {
    switch (dialog_) {
        case Dialog::Video:
            // Same path as the button, so the caller waiting for the video still gets its answer.
            closeVideo();
            return true;
        case Dialog::Quit:
        case Dialog::Privacy:
            dialog_ = Dialog::None;
            return true;
        case Dialog::None:
            return false;
    }
    return false;
}

DevHost::DialogView DevHost::dialogView() const {
    DialogView view;
    switch (dialog_) {
        case Dialog::Video: {
            bool watched = videoWatched();
            view.shape = {.progress = true};
            view.title = words("Rewarded video", "激励视频");
            view.body = videoPurpose(videoTag_);
            // Whole seconds, rounded up: 1.2 s into a 5 s video leaves 3.8, shown as 4. The slack
            // keeps a remainder of 3.0000000001 from showing as 4.
            auto left =
                std::to_string(int(std::ceil(options_.videoSeconds - videoElapsed_ - kTimeSlack)));
            if (watched)
                view.status = words("Reward earned", "奖励已获得");
            else
                view.status = chinese_ ? left + " 秒后获得奖励" : "Reward in " + left + " s";
            // A video of no length has a full bar instead of a division by zero.
            view.progress =
                options_.videoSeconds > 0 ? float(videoElapsed_ / options_.videoSeconds) : 1.f;
            view.buttons = {watched ? words("Close", "关闭") : words("Skip", "跳过")};
            break;
        }
        case Dialog::Quit:
            // This count must agree with the number of labels below, since drawDialog() looks up a
            // label for each button in the layout.
            view.shape = {.buttons = 2};
            view.title = words("Quit the game?", "退出游戏？");
            view.body = words("Your progress is saved.", "你的进度已保存。");
            view.buttons = {words("Quit", "退出"), words("Cancel", "取消")};
            break;
        case Dialog::Privacy:
            view.shape = {.tall = true};
            view.title = words("Privacy policy", "隐私政策");
            view.body = privacyNotice(chinese_);
            view.buttons = {words("Close", "关闭")};
            break;
        case Dialog::None:
            break;
    }
    return view;
}

// Painted back to front: toasts go over the dialog and its backdrop, and the log over both.
void DevHost::draw(Painter& painter) const {
    drawDialog(painter);
    drawToasts(painter);
    if (showLog_) drawLog(painter);
}

void DevHost::drawDialog(Painter& painter) const {
    if (!modal()) return;
    using engine::TextAlignment;
    const glm::vec2 window = painter.screenSize();
    const DialogView view = dialogView();
    const DialogLayout layout = layoutDialog(view.shape, window);

    painter.fillRect({{0.f, 0.f}, window}, colors::backdrop);
    painter.fillRect(layout.card, colors::card);
    painter.drawText(view.title, layout.title, layout.titleSize, colors::title,
                     TextAlignment::MiddleCenter);
    // The long privacy text reads from the top left; the short bodies are centred.
    painter.drawText(view.body, layout.body, layout.textSize, colors::text,
                     view.shape.tall ? TextAlignment::UpperLeft : TextAlignment::MiddleCenter);
    if (view.shape.progress) {
        painter.drawText(view.status, layout.status, layout.textSize, colors::text,
                         TextAlignment::MiddleCenter);
        painter.fillRect(layout.bar, colors::barTrack);
        engine::UiRect fill = layout.bar;
        // Only the right edge moves: a track 400 wide at progress 0.25 fills its first 100.
        fill.max.x = fill.min.x + fill.size().x * std::clamp(view.progress, 0.f, 1.f);
        painter.fillRect(fill, colors::barFill);
    }
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        painter.fillRect(layout.buttons[i], i == 0 ? colors::mainButton : colors::otherButton);
        painter.drawText(view.buttons[i], layout.buttons[i], layout.textSize * 1.1f, colors::title,
                         TextAlignment::MiddleCenter);
    }
}

// Oldest at the bottom, newer ones above, each fading out at the end of its time.
void DevHost::drawToasts(Painter& painter) const {
    const glm::vec2 window = painter.screenSize();
    // At 1920 x 1080 h is 1080 and a toast is 1080 wide; at 390 x 844 h is 390 and the 80% limit
    // makes it 312.
    const float h = std::min(window.x, window.y);  // upright, the width sets the size
    const float width = std::min(0.8f * window.x, 1.0f * h), textSize = 0.032f * h;
    float bottom = 0.08f * h;
    for (const Toast& toast : toasts_) {
        // Below 2.5 s the formula gives more than 1 and is clamped. At 2.75 s it gives 1 - 0.25 /
        // 0.5 = 0.5.
        auto alpha = float(std::clamp(1.0 - (toast.age - kToastShown) / kToastFade, 0.0, 1.0));
        // A long alert takes as many lines as it needs.
        const float height =
            std::max(0.07f * h, kit::textHeight(toast.text, int(textSize), width) + 0.03f * h);
        float left = (window.x - width) * 0.5f;
        engine::UiRect box{{left, bottom}, {left + width, bottom + height}};
        painter.fillRect(box, faded(colors::toast, alpha));
        painter.drawText(toast.text, box, textSize, faded(colors::title, alpha),
                         engine::TextAlignment::MiddleCenter);
        // The next toast starts above this one's actual height, so a tall one pushes the later
        // ones up and does not overlap them.
        bottom += height + 0.012f * h;
    }
}

// The latest lines, top down, on a panel at the left.
void DevHost::drawLog(Painter& painter) const {
    const glm::vec2 window = painter.screenSize();
    const float h = window.y;
    const float lineHeight = 0.03f * h, pad = 0.01f * h;
    // Capped by the log's size, which keeps the start of the loop below inside the deque.
    const std::size_t shown = std::min(log_.size(), kLogShown);
    // Twenty lines at 3% of the height fill 60% of it. The panel is at most half the window wide,
    // or 1.2 times its height if that is less.
    const float top = window.y - pad, left = pad, right = std::min(0.5f * window.x, 1.2f * h);
    painter.fillRect({{left, top - float(shown) * lineHeight - 2 * pad}, {right, top}},
                     colors::logPanel);
    float lineTop = top - pad;
    // Starts at the oldest line shown and, with y pointing up, lowers lineTop each time, so the
    // newest line ends up at the bottom.
    for (auto line = log_.end() - std::ptrdiff_t(shown); line != log_.end(); ++line) {
        engine::UiRect box{{left + pad, lineTop - lineHeight}, {right - pad, lineTop}};
        painter.drawText(shortened(*line, kLogLineBytes), box, 0.021f * h, colors::logText,
                         engine::TextAlignment::MiddleLeft);
        lineTop -= lineHeight;
    }
}

}  // namespace desktop
