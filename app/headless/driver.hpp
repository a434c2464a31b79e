#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/session.hpp"
#include "app/headless/headless_host.hpp"
#include "app/headless/json_lines.hpp"
#include "app/headless/options.hpp"
#include "engine/ui/touches.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace headless {

// What a front end with a window does while a script runs: shows each frame
// and saves the pictures the script asks for.
class Presenter {
public:
    virtual ~Presenter() = default;
    // After every frame the script advances.
    virtual void frame(engine::World& world) = 0;
    // The picture of the window as NAME.png; false, with the reason, when it cannot.
    virtual bool screenshot(engine::World& world, const std::string& name, std::string& error) = 0;
    // The window was closed: the script stops.
    virtual bool closed() const = 0;
    // A message the game sent its host, as the driver's host heard it.
    virtual void sent(std::string_view /*method*/, std::string_view /*argument*/) {}
};

// Carries out protocol commands on one game session.
class Driver {
public:
    // Without a presenter the run is headless: nothing is drawn and screenshots are skipped.
    Driver(const Options& options, std::ostream& out, Presenter* presenter = nullptr);
    ~Driver();

    // Starts the game instance; false, with every content error listed, when it
    // must not start.
    bool open(std::vector<std::string>& errors);
    // The session's world, once open; the engine::HostInterface the game talks to.
    engine::World& world() { return session_->world(); }

    // Reads commands to the end or to `quit`, then flushes the store. Returns the
    // exit status: 0 when no command failed, 1 otherwise.
    int run(std::istream& commands);

    // A command's words, its name first.
    using Args = std::vector<std::string>;

private:
    struct Command;
    static const Command* command(std::string_view name);

    void execute(const Args& words);
    void error(int line, const std::string& text, const std::string& message);
    engine::GameObject& selected(const std::string& selector);
    void tick(double seconds);

    void wait(const Args& a);
    void frames(const Args& a);
    void tap(const Args& a);
    void pointer(const Args& a);
    void touch(const Args& a);
    void key(const Args& a);
    void axis(const Args& a);
    void look(const Args& a);
    void resize(const Args& a);
    void controls(const Args& a);
    void call(const Args& a);
    void host(const Args& a);
    void operate(const Args& a);
    void native(const Args& a);
    void settle(const Args& a);
    void push(const Args& a);
    void teleport(const Args& a);
    void clock(const Args& a);
    void get(const Args& a);
    void set(const Args& a);
    void remove(const Args& a);
    void show(const Args& a);
    void find(const Args& a);
    void screen(const Args& a);
    void dump(const Args& a);
    void quit(const Args& a);
    void screenshot(const Args& a);

    Options options_;
    Presenter* presenter_;
    JsonLines out_;
    HeadlessHost host_;  // outlives the session: the game may call it while it ends
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<engine::Touches> touches_;  // the fingers a script names
    bool quitting_ = false;
};

}  // namespace headless
