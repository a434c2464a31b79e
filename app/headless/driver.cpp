/*
 * Runs a script of one-line commands against one game session and writes what comes of them as
 * typed output lines. run() reads and tokenizes a line, execute() looks its name up in the command
 * table and checks the number of words, and the handler then acts on the world or the host. A
 * handler refuses a command by throwing, which run() turns into an error line before it goes on to
 * the next. Frames advance through tick(), which also shows them and answers the host's requests.
 * open() has to succeed before run(), because world() reads the session it creates.
 */
#include "app/headless/driver.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/headless/object_json.hpp"
#include "app/headless/screen_json.hpp"
#include "app/headless/selector.hpp"
#include "app/headless/tokenize.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/web/web_client.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/services/push_service.hpp"
#include "kit/controls/control_slots.hpp"

namespace headless {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A command that cannot be carried out; the run reports it and goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text has to be the number: "1.5x" stops before the end and is refused, and so is "+1",
// as from_chars takes no plus sign. It does take "inf" and "nan", hence the test for a finite
// value.
double number(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        throw CommandError("not a number: \"" + text + "\"");
    return value;
}

double nonNegative(const std::string& text) {
    double value = number(text);
    if (value < 0) throw CommandError("must not be negative: \"" + text + "\"");
    return value;
}

// A value that components keep as a float.
float floatNumber(const std::string& text) {
    double value = number(text);
    // Tested before the cast, since converting a double beyond float's range is undefined.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw CommandError("out of range: \"" + text + "\"");
    return static_cast<float>(value);
}

// A value too large for Int is an error from from_chars, not a wrapped number. For an unsigned Int
// a minus sign is refused as well, so `frames -1` fails here.
template <class Int>
Int wholeNumber(const std::string& text) {
    Int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw CommandError("not a whole number: \"" + text + "\"");
    return value;
}

}  // namespace

// One row of the command table. Being nested in Driver, it can point at the private handlers.
struct Driver::Command {
    std::string_view name;
    std::size_t minArgs, maxArgs;  // not counting the name
    std::string_view usage;
    void (Driver::*run)(const Args&);
};

const Driver::Command* Driver::command(std::string_view name) {
    // down, up, enter and exit share one handler, which tells them apart by the name in a[0]. The
    // limits count words alone; what the words may be is left to the handlers.
    static const Command commands[] = {
        {"wait", 1, 1, "wait SECONDS", &Driver::wait},
        {"frames", 1, 1, "frames COUNT", &Driver::frames},
        {"tap", 1, 2, "tap SELECTOR [FINGER]", &Driver::tap},
        {"down", 1, 2, "down SELECTOR [FINGER]", &Driver::pointer},
        {"up", 1, 2, "up SELECTOR [FINGER]", &Driver::pointer},
        {"enter", 1, 1, "enter SELECTOR", &Driver::pointer},
        {"exit", 1, 1, "exit SELECTOR", &Driver::pointer},
        {"key", 2, 2, "key down|up NAME", &Driver::key},
        {"axis", 2, 2, "axis NAME VALUE", &Driver::axis},
        {"look", 2, 2, "look DEGREES_RIGHT DEGREES_UP", &Driver::look},
        {"resize", 2, 2, "resize WIDTH HEIGHT", &Driver::resize},
        {"controls", 1, 1, "controls keyboard|touch", &Driver::controls},
        {"call", 2, 3, "call SELECTOR METHOD [ARG]", &Driver::call},
        {"host", 1, 2, "host CALLBACK [ARG]", &Driver::host},
        {"operate", 1, 1, "operate TYPE", &Driver::operate},
        {"native", 1, 2, "native [icon] JSON", &Driver::native},
        {"settle", 0, 0, "settle", &Driver::settle},
        {"push", 2, 3, "push opened|received MESSAGE [DATA]", &Driver::push},
        {"teleport", 2, 4, "teleport SELECTOR X Y Z | teleport SELECTOR SELECTOR",
         &Driver::teleport},
        {"clock", 1, 1, "clock +SECONDS | clock \"YYYY-MM-DD HH:MM:SS\"", &Driver::clock},
        {"get", 2, 2, "get int|float|string KEY", &Driver::get},
        {"set", 3, 3, "set int|float|string KEY VALUE", &Driver::set},
        {"delete", 1, 1, "delete KEY", &Driver::remove},
        {"show", 1, 1, "show SELECTOR", &Driver::show},
        {"find", 1, 1, "find COMPONENT", &Driver::find},
        {"screen", 0, 0, "screen", &Driver::screen},
        {"dump", 0, 0, "dump", &Driver::dump},
        {"quit", 0, 0, "quit", &Driver::quit},
        {"screenshot", 1, 1, "screenshot NAME", &Driver::screenshot},
    };
    for (const auto& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

Driver::Driver(const Options& options, std::ostream& out, Presenter* presenter)
    : options_(options), presenter_(presenter), out_(out), host_(options_, out_) {
    // The host keeps a callback that holds `this`, so the driver has to stay at one address. The
    // members are built in the order the header declares them, which is why options_ and out_ are
    // ready when host_ is given them.
    if (presenter_)
        host_.heard = [this](std::string_view method, std::string_view argument) {
            presenter_->sent(method, argument);
        };
}

// Members go in reverse order of declaration: the touches before the session whose world they were
// given, and the host and the output after it.
Driver::~Driver() = default;

bool Driver::open(std::vector<std::string>& errors) {
    // session_ stays null until this call returns, so the log sink uses out_ alone and must not
    // reach for world().
    session_ = app::GameSession::open(
        {
            .contentDir = options_.contentDir,
            .content = options_.content,
            .dataDir = options_.dataDir,
            .seed = options_.seed,
            .now = options_.now,
            .language = options_.language,
            .serviceSettings = options_.serviceSettings,
            .configDocument = options_.configDocument,
            .host = &host_,
            .logSink =
                [this](engine::LogLevel, std::string_view text) {
                    // Text that carries markup is written twice, plain and as it came; without
                    // markup the second field is left out.
                    std::string plain = engine::plainText(text);
                    if (plain == text)
                        out_.writeTexts("log", {{"text", plain}});
                    else
                        out_.writeTexts("log", {{"text", plain}, {"markup", text}});
                },
        },
        errors);
    // Everything below goes through world(), which dereferences the session.
    if (!session_) return false;
    touches_ = std::make_unique<engine::Touches>(world());
    if (options_.controls) kit::ControlSlots::of(world()).preferredMode = options_.controls;
    out_.follow(world().time());
    // An event's own "type" names the output line and is taken out of its fields:
    // {"type":"door","open":true} becomes a "door" line with just "open". With no type, or one
    // that is not a string, the line is called "event".
    world().observed.connect([this](const nlohmann::json& event) {
        nlohmann::ordered_json fields = event;
        auto type = fields.contains("type") && fields["type"].is_string()
                        ? fields["type"].get<std::string>()
                        : std::string("event");
        fields.erase("type");
        out_.write(type, std::move(fields));
    });
    return true;
}

int Driver::run(std::istream& commands) {
    int status = 0;
    int lineNumber = 0;
    std::string line;
    // The reasons to stop are tested before getline, so no further line is taken from the input
    // after a quit or a closed window.
    while (!quitting_ && !host_.quitRequested() && !(presenter_ && presenter_->closed()) &&
           std::getline(commands, line)) {
        // Blank lines count too, so the number in an error matches the script as an editor shows
        // it.
        ++lineNumber;
        // A script with Windows line ends leaves a carriage return here, which would otherwise
        // stick to the last word.
        if (line.ends_with('\r')) line.pop_back();
        Tokens tokens = tokenize(line);
        try {
            if (!tokens.error.empty()) throw CommandError(tokens.error);
            // A line without words skips the answers and the flush below as well.
            if (tokens.words.empty()) continue;
            execute(tokens.words);
        } catch (const std::exception& e) {
            // This catches every std::exception, so one thrown from inside the game during a
            // command is reported like a refused command. The status stays 1 from here on,
            // whatever succeeds later.
            error(lineNumber, line, e.what());
            status = 1;
        }
        // Done after a failed command too: it may have made the game ask the host for something
        // before it failed.
        host_.answerPending(world());
        out_.flush();
    }
    // Saved however the loop ended. A failed save makes the status 1 even if each command
    // succeeded.
    if (!world().settings().sync()) {
        error(lineNumber, line, "the store could not be saved: " + world().settings().lastError());
        status = 1;
    }
    out_.flush();
    return status;
}

// The words must not be empty; run() skips such lines. words[0] is the name, so `tap Door 2` has a
// count of 2. This check is what lets handlers read their required arguments without testing the
// size again.
void Driver::execute(const Args& words) {
    const Command* c = command(words[0]);
    if (!c) throw CommandError("unknown command \"" + words[0] + "\"");
    std::size_t count = words.size() - 1;
    if (count < c->minArgs || count > c->maxArgs)
        throw CommandError("usage: " + std::string(c->usage));
    (this->*c->run)(words);
}

void Driver::error(int line, const std::string& text, const std::string& message) {
    out_.write("error", {{"line", line}, {"command", text}, {"message", message}});
}

// Turns a selector that yields no object into a command error, so handlers can use the reference
// at once.
engine::GameObject& Driver::selected(const std::string& selector) {
    Selection s = select(world(), selector);
    if (!s.object) throw CommandError(s.error);
    return *s.object;
}

// The order matters: the world steps, then the presenter shows the state it reached, then the host
// answers.
void Driver::tick(double seconds) {
    world().tick(seconds);
    if (presenter_) presenter_->frame(world());
    // Requests sent during the frame are answered before the next one.
    host_.answerPending(world());
}

// ---- time -------------------------------------------------------------------

void Driver::wait(const Args& a) {
    double seconds = nonNegative(a[1]);
    // From 2^64 frames on, the cast below would not fit the counter and would be undefined.
    if (seconds / kFrame >= 0x1p64) throw CommandError("too long: \"" + a[1] + "\"");
    // Whole frames of 1/60 s, then what is left, so real time lands on the dot.
    auto whole = static_cast<std::uint64_t>(std::floor(seconds / kFrame + 1e-9));
    for (std::uint64_t i = 0; i < whole; ++i) tick(kFrame);
    // 0.04 s is two whole frames and a last tick of about 0.0067 s. The 1e-9 added before the
    // floor keeps a quotient that lands just under a whole number from losing a frame. The rest
    // may then come out as a tiny amount, even below zero; that is rounding, and the test below
    // drops it.
    double rest = seconds - static_cast<double>(whole) * kFrame;
    if (rest > 1e-9) tick(rest);
}

void Driver::frames(const Args& a) {
    auto count = wholeNumber<std::uint64_t>(a[1]);
    for (std::uint64_t i = 0; i < count; ++i) tick(kFrame);
}

void Driver::clock(const Args& a) {
    const std::string& when = a[1];
    if (when.starts_with('+')) {
        // The plus sign is cut off because number() refuses it, and "+-5" then fails as negative:
        // this form moves the clock forward only.
        double seconds = nonNegative(when.substr(1));
        // The clock must stay within what "YYYY-MM-DD HH:MM:SS" can show.
        auto last = engine::LocalDateTime{9999, 12, 31, 23, 59, 59}.secondsSinceEpoch();
        // Compared before the clock moves, so a refused command leaves it where it was.
        if (seconds > static_cast<double>(last - world().clock().nowSeconds()))
            throw CommandError("the clock cannot go past 9999-12-31 23:59:59");
        world().clock().advance(seconds);
        return;
    }
    auto time = engine::LocalDateTime::parse(when);
    if (!time) throw CommandError("not a date \"YYYY-MM-DD HH:MM:SS\": \"" + when + "\"");
    world().clock().set(*time);
}

// ---- pointer, keys, calls -----------------------------------------------------

void Driver::tap(const Args& a) {
    // A third word names a finger, and the tap then goes through the screen. Without one it goes
    // straight to the object, whatever may be drawn over it.
    if (a.size() > 2) return touch(a);
    engine::GameObject& object = selected(a[1]);
    switch (engine::tap(object)) {
        case engine::TapResult::Done:
            return;
        case engine::TapResult::Inactive:
            throw CommandError("\"" + a[1] + "\" is not active");
        case engine::TapResult::NotInteractable:
            throw CommandError("\"" + a[1] + "\" is not interactable");
    }
}

void Driver::pointer(const Args& a) {
    // Just down and up can get here with a finger, since the table allows enter and exit a single
    // argument.
    if (a.size() > 2) return touch(a);
    engine::GameObject& object = selected(a[1]);
    if (!object.activeInHierarchy()) throw CommandError("\"" + a[1] + "\" is not active");
    const std::string& name = a[0];
    // Exit needs no test of its own: the table sends four names here and three are ruled out by
    // then.
    auto phase = name == "down"    ? engine::PointerPhase::Down
                 : name == "up"    ? engine::PointerPhase::Up
                 : name == "enter" ? engine::PointerPhase::Enter
                                   : engine::PointerPhase::Exit;
    engine::sendPointer(object, phase);
}

// A named finger works as a person's does: at the middle of the object's box, on
// whatever is drawn on top there, and the first finger down on a control owns it.
void Driver::touch(const Args& a) {
    auto finger = wholeNumber<std::int64_t>(a[2]);
    if (finger < 1 || finger > std::int64_t(engine::Touches::kMost))
        throw CommandError("a finger is 1 to " + std::to_string(engine::Touches::kMost) + ": \"" +
                           a[2] + "\"");
    engine::GameObject& object = selected(a[1]);
    if (!object.activeInHierarchy()) throw CommandError("\"" + a[1] + "\" is not active");
    std::optional<engine::UiRect> box = engine::visibleScreenRect(object);
    if (!box) throw CommandError("\"" + a[1] + "\" is not on the screen");
    // Lifting needs the finger down already, while down and tap need it free. So `up` with a
    // raised finger and `down` with a lowered one both fail before any touch is sent.
    bool lifting = a[0] == "up";
    if (touches_->isDown(finger) != lifting)
        throw CommandError("finger " + a[2] + (lifting ? " is not down" : " is down already"));
    // A tap passes both tests and presses and lifts at the same point; down stops after the first
    // and up does just the second.
    if (a[0] != "up") touches_->down(finger, box->center());
    if (a[0] != "down") touches_->up(finger, box->center());
}

void Driver::key(const Args& a) {
    // The table checks the number of words, not their content; without this, any word but "down"
    // would release the key.
    if (a[1] != "down" && a[1] != "up") throw CommandError("usage: key down|up NAME");
    if (!world().service<engine::Input>().setKey(a[2], a[1] == "down"))
        throw CommandError("no key \"" + a[2] + "\"");
}

void Driver::axis(const Args& a) {
    float value = floatNumber(a[2]);
    if (!world().service<engine::Input>().setAxis(a[1], value))
        throw CommandError("no axis \"" + a[1] + "\"");
}

void Driver::look(const Args& a) {
    world().service<engine::Input>().addLook({floatNumber(a[1]), floatNumber(a[2])});
}

// A screen of that many pixels, as a device of that shape has; the window's is its own.
void Driver::resize(const Args& a) {
    float width = floatNumber(a[1]), height = floatNumber(a[2]);
    // Both sides are checked before the size is set, so a bad height does not leave a new width
    // behind.
    if (!(width >= 1 && height >= 1 && width <= 16384 && height <= 16384))
        throw CommandError("usage: resize WIDTH HEIGHT (1 to 16384 pixels each)");
    world().service<engine::UiScreen>().setSize({width, height});
}

// From the mission being played on, whatever the scenes say.
void Driver::controls(const Args& a) {
    auto mode = controlModeNamed(a[1]);
    if (!mode) throw CommandError("usage: controls keyboard|touch");
    kit::ControlSlots& slots = kit::ControlSlots::of(world());
    slots.preferredMode = mode;
    // With no mission manager in its slot, the preference set above is all that changes.
    if (kit::MissionControls* mission = slots.manager.get()) mission->controlMode = *mode;
}

void Driver::call(const Args& a) {
    engine::GameObject& object = selected(a[1]);
    // Left empty when no argument was given, which differs from an argument that is an empty
    // string.
    std::optional<std::string_view> text;
    if (a.size() > 3) text = a[3];
    if (!object.sendMessage(a[2], text))
        throw CommandError("no component of \"" + a[1] + "\" has a method \"" + a[2] + "\"");
}

void Driver::host(const Args& a) {
    std::optional<std::string> argument;
    if (a.size() > 2) argument = a[2];
    // operate() and native() come through here too, so a full queue is reported the same way for
    // all three.
    if (!host_.post(world(), a[1], std::move(argument)))
        throw CommandError("the game's queue of host calls is full");
}

// The host asks for one of its operations, as it may at any time.
void Driver::operate(const Args& a) {
    // Builds the words a script would have given to `host`. The first stands for the command name,
    // which host() does not read.
    host({"host", std::string(game::ClientIdeCallback::AcceptOperate), a[1]});
}

// The host hands over a native ad: the full card's record, or the icon card's.
void Driver::native(const Args& a) {
    // Two arguments are allowed for the icon form alone. In both forms the JSON is the last word,
    // which is why a.back() serves below.
    if (a.size() == 3 && a[1] != "icon") throw CommandError("usage: native [icon] JSON");
    bool icon = a.size() == 3;
    host({"host", icon ? "callIconNaviteData" : "callNaviteData", a.back()});
}

// Frames until the web requests in flight are answered, as a device waits for
// its downloads; the transfers go on between frames.
void Driver::settle(const Args&) {
    constexpr auto kBound = std::chrono::seconds(20);
    // The limit is real time, not game time: transfers take as long as the network does, however
    // many frames are ticked.
    auto deadline = std::chrono::steady_clock::now() + kBound;
    // One frame runs before busy() is first asked, so that work the last command left for the next
    // frame can send its requests.
    tick(kFrame);
    while (world().web().busy()) {
        // Tested between frames. Running out of time fails this command alone; the script goes on
        // with the requests still open.
        if (std::chrono::steady_clock::now() > deadline)
            throw CommandError("web requests still under way after 20 s");
        world().web().waitIdle(std::chrono::milliseconds(50));
        tick(kFrame);
    }
    // An answer that came within the frame that asked for it wakes its routine only on
    // the next one.
    tick(kFrame);
}

// A notification as the push service hands it over: opened by the player from
// outside the game, or received while the game is in the foreground.
void Driver::push(const Args& a) {
    if (a[1] != "opened" && a[1] != "received")
        throw CommandError("usage: push opened|received MESSAGE [DATA]");
    // Empty when the command has no data, which is written as null. Data that cannot be read stops
    // the command before anything is written or delivered.
    std::optional<game::PushData> data;
    if (a.size() > 3) {
        data = game::readPushData(a[3]);
        if (!data) throw CommandError("the data is not a JSON object: " + a[3]);
    }
    // Written before the delivery, which moves the data away, and so ahead of any output the game
    // makes in response.
    out_.write("push", {{"event", a[1]},
                        {"message", a[2]},
                        {"data", data ? nlohmann::ordered_json(*data) : nullptr}});
    // The last value is true for "received" and false for "opened".
    game::PushService::of(world()).deliver({a[2], std::move(data), a[1] == "received"});
}

void Driver::teleport(const Args& a) {
    engine::GameObject& object = selected(a[1]);
    glm::vec3 to;
    // The table admits two to four arguments, but three fit neither form: `teleport A 1 2` gets as
    // far as the last branch and is refused there. The object moves once the target is fully read.
    if (a.size() == 3)
        to = selected(a[2]).transform().position();
    else if (a.size() == 5)
        to = {floatNumber(a[2]), floatNumber(a[3]), floatNumber(a[4])};
    else
        throw CommandError("usage: teleport SELECTOR X Y Z | teleport SELECTOR SELECTOR");
    object.transform().setPosition(to);
}

// ---- the store ------------------------------------------------------------------

void Driver::get(const Args& a) {
    const std::string& type = a[1];
    const std::string& key = a[2];
    auto& store = world().settings();
    nlohmann::ordered_json value;
    if (type == "int")
        value = store.getInt(key);
    else if (type == "float")
        value = store.getFloat(key);
    else if (type == "string")
        value = store.getString(key);
    else
        throw CommandError("no value type \"" + type + "\": int, float or string");
    out_.write("value", {{"key", key}, {"value", value}});
}

void Driver::set(const Args& a) {
    const std::string& type = a[1];
    const std::string& key = a[2];
    const std::string& text = a[3];
    auto& store = world().settings();
    // The text is parsed before the setter is called, so a bad number leaves the stored value
    // alone.
    if (type == "int")
        store.setInt(key, wholeNumber<int>(text));
    else if (type == "float")
        store.setFloat(key, floatNumber(text));
    else if (type == "string")
        store.setString(key, text);
    else
        throw CommandError("no value type \"" + type + "\": int, float or string");
    // Saved with each change, so a failure is reported against the command that caused it and not
    // just at the end of the run.
    if (!store.sync()) throw CommandError("the store could not be saved: " + store.lastError());
}

// Runs the `delete` command, a word C++ keeps for itself.
void Driver::remove(const Args& a) {
    auto& store = world().settings();
    store.remove(a[1]);
    if (!store.sync()) throw CommandError("the store could not be saved: " + store.lastError());
}

// ---- looking ----------------------------------------------------------------------

void Driver::show(const Args& a) {
    out_.write("object", showObject(selected(a[1])));
}

void Driver::find(const Args& a) {
    const std::string& className = a[1];
    // A misspelt class name is an error here instead of a search that finds nothing.
    if (!engine::ComponentRegistry::instance().find(className))
        throw CommandError("no component class \"" + className + "\"");
    out_.write("found", {{"component", className}, {"paths", pathsCarrying(world(), className)}});
}

void Driver::screen(const Args&) {
    out_.write("screen", screenJson(world()));
}

void Driver::dump(const Args&) {
    out_.write("dump", {{"objects", dumpObjects(world())}});
}

// ---- the run ----------------------------------------------------------------------

void Driver::quit(const Args&) {
    // Just sets a flag: run() sees it before the next line and still saves the settings and
    // flushes the output.
    quitting_ = true;
}

// The name becomes a file name in the pictures folder, so it may not leave it.
void Driver::screenshot(const Args& a) {
    const std::string& name = a[1];
    // No slash or backslash is among the allowed characters, and a leading dot is refused, which
    // rules out ".." and hidden files: "level-2.a" passes, "../a" does not.
    bool plain =
        !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
            // isalnum is undefined for negative values, which a plain char can hold for bytes
            // beyond ASCII.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        });
    if (!plain)
        throw CommandError("a screenshot name is letters, digits, '-', '_' and '.', not first: \"" +
                           name + "\"");
    std::string reason;
    // Without a presenter the name has still been checked, so a script with a bad name fails
    // headless as well.
    if (presenter_ && !presenter_->screenshot(world(), name, reason)) throw CommandError(reason);
}

}  // namespace headless
