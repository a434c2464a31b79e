/*
 * Runs the game in a window, either for a person or from a script. Options and font are checked
 * first, then the window, renderer and sound are made once and lent to whichever of the two runs.
 * In play, each turn of the loop drains SDL's events into the host or the game, advances host and
 * world by the time passed, then updates sound, draws and presents. A modal host dialog or a lost
 * focus stops the world's time but not the drawing. The exit status is 2 for bad options or an
 * unreadable script and 1 for a failed start.
 */
#include "app/desktop/desktop.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/common/background.hpp"
#include "app/common/session.hpp"
#include "app/desktop/audio/sound_player.hpp"
#include "app/desktop/control_choice.hpp"
#include "app/desktop/frame_stats.hpp"
#include "app/desktop/gamepad.hpp"
#include "app/desktop/host/dev_host.hpp"
#include "app/desktop/keyboard.hpp"
#include "app/desktop/options.hpp"
#include "app/desktop/render/renderer.hpp"
#include "app/desktop/screen.hpp"
#include "app/desktop/script_presenter.hpp"
#include "app/desktop/window.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/touches.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/world/world.hpp"
#include "kit/controls/control_slots.hpp"

namespace desktop {

namespace {

constexpr double kLongestFrame = 0.25;  // a stall is not a leap in game time

bool chinese(const std::string& language) {
    return language.starts_with("zh");
}

// Everything the window needs, made once.
struct Front {
    Window window;
    Renderer renderer;
    SoundPlayer sound;
};

// A person plays: the development host answers, the mouse is a finger and,
// dragged with its right button anywhere, the view, and a touch screen's fingers
// are fingers of their own; the keyboard or a gamepad walks and drives, unless
// the player chose the touch controls.
int play(Front& front, const Options& options, FrameStats& stats, std::ostream& err) {
    // Settled once, so the host, the world and the pause text all use the same language.
    std::string language = options.game.language.value_or(app::languageFromLocale());
    // Made before the session, and so destroyed after it: the session holds a pointer to the host,
    // and its closing sync of the store can still report to it.
    DevHost host(
        {.channel = options.game.channel, .operate = options.game.operate, .language = language});
    std::vector<std::string> errors;
    auto session = app::GameSession::open({.contentDir = options.game.contentDir,
                                           .dataDir = options.game.dataDir,
                                           .seed = options.game.seed,
                                           .now = options.game.now,
                                           .language = language,
                                           .serviceSettings = options.game.serviceSettings,
                                           .configDocument = options.game.configDocument,
                                           .host = &host},
                                          errors);
    if (!session) {
        for (const auto& e : errors) err << e << "\n";
        return 1;
    }
    engine::World& world = session->world();
    // The store tells of a failing save once (until saving works again), and so does the toast.
    world.settings().saveFailed.connect([&host](const std::string&) { host.saveFailed(); });
    // Possible only after the session is open, since the remembered choice lies in its store.
    kit::ControlSlots::of(world).preferredMode =
        chooseControls(options.game.controls, world.settings());
    engine::Input& input = world.service<engine::Input>();
    engine::Finger finger(world);
    engine::Touches touches(world);
    Gamepads gamepads;
    Window& window = front.window;
    window.setVsync(true);
    bool lookingAround = false;  // the right button is down

    bool focused = true;
    bool running = true;
    // Read after the loading, so the first frame does not count it as game time.
    auto last = FrameStats::Clock::now();
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        // As a phone does when the game goes to the background.
                        focused = false;
                        // The button may be let go over another window, where no release reaches
                        // this one, so the look ends here.
                        lookingAround = false;
                        app::enterBackground(world, finger, touches);
                    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                        focused = true;
                        app::enterForeground(world);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // What SDL makes of a touch for mouse programs: the touch is a finger already.
                    if (host.modal() || event.motion.which == SDL_TOUCH_MOUSEID) break;
                    finger.move(screenPoint(window, event.motion.x, event.motion.y));
                    if (lookingAround) {
                        // A drag over the window's full height turns the view by 180 degrees. In a
                        // window 720 points high, each point is 0.25 degrees and a drag of 100
                        // points turns 25. The vertical part is negated because SDL's y grows
                        // downward.
                        float degreesPerPoint = 180.f / float(std::max(window.pointSize().y, 1));
                        input.addLook(glm::vec2(event.motion.xrel, -event.motion.yrel) *
                                      degreesPerPoint);
                    }
                    break;
                case SDL_MOUSEWHEEL:
                    if (!host.modal()) {
                        // The scroll lands where the mouse is now, read from SDL's mouse state.
                        int x = 0, y = 0;
                        SDL_GetMouseState(&x, &y);
                        // SDL reports a flipped wheel with its signs reversed; this turns them
                        // back.
                        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                        finger.scroll(screenPoint(window, x, y),
                                      glm::vec2(event.wheel.x, event.wheel.y) * flip);
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.which == SDL_TOUCH_MOUSEID) break;
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        glm::vec2 at = screenPoint(window, event.button.x, event.button.y);
                        // The host's own overlay has the first say: a press it takes does not
                        // reach the game beneath.
                        if (!host.press(at, window.drawableSize())) finger.press(at);
                    } else if (event.button.button == SDL_BUTTON_RIGHT) {
                        lookingAround = !host.modal();
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.which == SDL_TOUCH_MOUSEID) break;
                    // Not held back by a dialog, so a press made before it opened still ends.
                    if (event.button.button == SDL_BUTTON_LEFT)
                        finger.release(screenPoint(window, event.button.x, event.button.y));
                    else if (event.button.button == SDL_BUTTON_RIGHT)
                        lookingAround = false;
                    break;
                case SDL_FINGERDOWN: {
                    glm::vec2 at = touchPoint(window, event.tfinger.x, event.tfinger.y);
                    // As with the mouse, the host is asked first; under a dialog a finger it does
                    // not take is dropped as well.
                    if (!host.press(at, window.drawableSize()) && !host.modal())
                        touches.down(event.tfinger.fingerId, at);
                    break;
                }
                case SDL_FINGERMOTION:
                    // Moves and lifts pass even under a dialog, so a finger put down before it
                    // opened does not stay down.
                    touches.move(event.tfinger.fingerId,
                                 touchPoint(window, event.tfinger.x, event.tfinger.y));
                    break;
                case SDL_FINGERUP:
                    touches.up(event.tfinger.fingerId,
                               touchPoint(window, event.tfinger.x, event.tfinger.y));
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                case SDL_CONTROLLERDEVICEREMOVED:
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                case SDL_CONTROLLERAXISMOTION:
                    // A dialog keeps gamepad input from the game, but a removal must get through,
                    // since SDL tells of it only once.
                    if (!host.modal() || event.type == SDL_CONTROLLERDEVICEREMOVED)
                        gamepads.handle(event, input);
                    break;
                case SDL_KEYDOWN:
                    // A held key counts as one press; with repeats, holding F1 would flicker the
                    // log.
                    if (event.key.repeat) break;
                    if (event.key.keysym.scancode == SDL_SCANCODE_F1) {
                        host.toggleLog();
                    } else if (event.key.keysym.scancode == SDL_SCANCODE_F2) {
                        host.deliverNotification(world);
                    } else if (event.key.keysym.scancode == SDL_SCANCODE_F3) {
                        if (!host.modal()) host.requestOperation(world);
                    } else if (event.key.keysym.scancode == SDL_SCANCODE_F5) {
                        if (!host.modal())
                            host.sendNativeAd(world, (event.key.keysym.mod & KMOD_SHIFT) != 0);
                    } else if (auto key = gameKey(event.key.keysym.scancode)) {
                        // Escape goes to the host first, and reaches the game only if the host has
                        // no use for it.
                        if (*key == "Escape" && host.escape()) break;
                        if (!host.modal()) input.setKey(*key, true);
                    }
                    break;
                case SDL_KEYUP:
                    // Releases pass even under a dialog, or a key held as it opened would stay
                    // down in the game.
                    if (auto key = gameKey(event.key.keysym.scancode)) input.setKey(*key, false);
                    break;
            }
        }
        auto now = FrameStats::Clock::now();
        // After a stall of 3 seconds the game moves on by 0.25, and the rest of the time is
        // dropped.
        double seconds = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;

        // Worked out after the events, so a focus lost or a dialog opened by one of them stops
        // this very frame.
        bool paused = !focused || host.modal();
        // The host goes on under its own dialog, which needs the time to finish, but waits while
        // the window is out of focus.
        if (focused) host.update(world, seconds);
        if (!paused) gamepads.update(input, seconds);
        glm::ivec2 drawable = window.drawableSize();
        // Set on each frame before the tick, so a resized window is known to the game's interface
        // in the same frame.
        world.service<engine::UiScreen>().setSize(drawable);
        if (!paused) world.tick(seconds);
        // Told of the pause before the update, so a sound that starts in this frame is held too.
        front.sound.setPaused(paused);
        front.sound.update(world);

        // Drawn even when paused, so the picture stays behind the host's overlay and the pause
        // shade, which go on top in that order.
        front.renderer.drawFrame(world, drawable);
        Painter& overlay = front.renderer.overlay();
        host.draw(overlay);
        if (!focused) {
            glm::vec2 size = overlay.screenSize();
            overlay.fillRect({{0, 0}, size}, {0, 0, 0, 0.45f});
            // The letters scale with the screen: at a height of 720 they are 60 high.
            overlay.drawText(chinese(language) ? "已暂停" : "Paused", {{0, 0}, size}, size.y / 12,
                             {1, 1, 1, 1}, engine::TextAlignment::MiddleCenter);
        }
        window.present();
        // Counted after the present, under the name of the scene that is active then.
        stats.shown(world.activeScene().name());
        // Checked last, so the frame in which the player quits is still shown.
        if (host.quitRequested()) running = false;
        // Without a refresh to wait for, frames come no faster than the display needs.
        if (SDL_GL_GetSwapInterval() == 0)
            std::this_thread::sleep_until(now + std::chrono::milliseconds(8));
    }
    return 0;
}

// A script runs in the window on virtual time; its output is the headless driver's.
int runScript(Front& front, const Options& options, FrameStats& stats, std::ostream& out,
              std::ostream& err) {
    // Opened before the driver, so a wrong path is reported without loading any content.
    std::ifstream commands(*options.game.script);
    if (!commands) {
        err << "citymissions: cannot read " << options.game.script->string() << "\n";
        return 2;
    }
    // As fast as it can draw: a script is measured, not watched at leisure.
    front.window.setVsync(false);
    // Outlives the driver, which is given a pointer to it.
    ScriptPresenter presenter(front.window, front.renderer, front.sound, options.screenshotDir,
                              stats, options.game.language.value_or(app::languageFromLocale()));
    headless::Driver driver(options.game, out, &presenter);
    std::vector<std::string> errors;
    if (!driver.open(errors)) {
        for (const auto& e : errors) err << e << "\n";
        return 1;
    }
    // Given before the first command runs, so the script starts with the window's real size.
    driver.world().service<engine::UiScreen>().setSize(front.window.drawableSize());
    return driver.run(commands);
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // Takes the time on entry, before the options, the font and the window take theirs.
    FrameStats stats(FrameStats::Clock::now());
    // Looked for before parsing, so help is printed even beside an option that would be refused.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << kUsage;
        return 0;
    }
    auto parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "citymissions: " << parsed.error << "\n" << kUsage;
        return 2;
    }
    const Options& options = parsed.options;
    // Looked up before any window opens, so a missing font ends in a plain message.
    auto font = findFont();
    if (font.empty()) {
        err << "citymissions: no font that covers Chinese was found (Debian: fonts-wqy-microhei)\n";
        return 1;
    }
    std::unique_ptr<Front> front;
    try {
        // Braced values are made from left to right, so the window is there before the renderer
        // and the sound. If a later one throws, those already made are destroyed and the message
        // is printed below.
        front.reset(
            new Front{Window("City Missions", options.size), Renderer(font), SoundPlayer()});
    } catch (const std::exception& e) {
        err << "citymissions: " << e.what() << "\n";
        return 1;
    }
    int status = options.game.script ? runScript(*front, options, stats, out, err)
                                     : play(*front, options, stats, err);
    // Printed once the session or script is over, whatever its status, so the report follows all
    // of a script's own output.
    if (options.stats) out << stats.report().dump() << std::endl;
    return status;
}

}  // namespace desktop
