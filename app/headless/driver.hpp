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

namespace headless {

// Carries out protocol commands on one game session.
class Driver {
public:
    Driver(const Options& options, std::ostream& out);
    ~Driver();

    // Starts the game instance; false, with every content error listed, when it
    // must not start.
    bool open(std::vector<std::string>& errors);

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
    engine::World& world() { return session_->world(); }
    engine::GameObject& selected(const std::string& selector);
    void tick(double seconds);

    void wait(const Args& a);
    void frames(const Args& a);
    void tap(const Args& a);
    void pointer(const Args& a);
    void key(const Args& a);
    void axis(const Args& a);
    void call(const Args& a);
    void host(const Args& a);
    void teleport(const Args& a);
    void clock(const Args& a);
    void get(const Args& a);
    void set(const Args& a);
    void remove(const Args& a);
    void show(const Args& a);
    void find(const Args& a);
    void dump(const Args& a);
    void quit(const Args& a);
    void screenshot(const Args& a);

    Options options_;
    JsonLines out_;
    HeadlessHost host_;  // outlives the session: the game may call it while it ends
    std::unique_ptr<app::GameSession> session_;
    bool quitting_ = false;
};

}  // namespace headless
