#pragma once

#include <array>
#include <string_view>

namespace game {

// A panel class by its simple name: the panel manager's key, its template is
// "UI/" + name. Only Panels below makes them, so a misspelt panel does not
// compile, and a test checks that each names a registered panel class or one
// that is still to be built.
class PanelName {
public:
    constexpr std::string_view str() const { return name_; }
    constexpr bool operator==(const PanelName&) const = default;

private:
    friend struct Panels;
    consteval explicit PanelName(std::string_view name) : name_(name) {}
    std::string_view name_;
};

// Every panel the game shows or fetches by name.
struct Panels {
    static constexpr PanelName StartPanel{"StartPanel"};
    static constexpr PanelName LoadPanel{"LoadPanel"};
    static constexpr PanelName MainPanel{"MainPanel"};
    static constexpr PanelName LevelPanel{"LevelPanel"};
    static constexpr PanelName BrawnPanel{"BrawnPanel"};
    static constexpr PanelName GamePanel{"GamePanel"};
    static constexpr PanelName PausePanel{"PausePanel"};
    static constexpr PanelName WinPanel{"WinPanel"};
    static constexpr PanelName LostPanel{"LostPanel"};
    static constexpr PanelName SettingPanel{"SettingPanel"};
    static constexpr PanelName ExitPanel{"ExitPanel"};
    static constexpr PanelName LogoutPanel{"LogoutPanel"};
    static constexpr PanelName SignPanel{"SignPanel"};
    static constexpr PanelName FDPanel{"FDPanel"};
    static constexpr PanelName FDYPanel{"FDYPanel"};
    static constexpr PanelName TipsPanel{"TipsPanel"};
    static constexpr PanelName ShopPanel{"ShopPanel"};
    static constexpr PanelName TurnPanel_New{"TurnPanel_New"};
    static constexpr PanelName GetCoinsPanel{"GetCoinsPanel"};
    static constexpr PanelName SummaGiftPanel{"SummaGiftPanel"};
    static constexpr PanelName GirdPanel{"GirdPanel"};

    static constexpr std::array all = {
        StartPanel,    LoadPanel,      MainPanel, LevelPanel,   BrawnPanel, GamePanel,
        PausePanel,    WinPanel,       LostPanel, SettingPanel, ExitPanel,  LogoutPanel,
        SignPanel,     FDPanel,        FDYPanel,  TipsPanel,    ShopPanel,  TurnPanel_New,
        GetCoinsPanel, SummaGiftPanel, GirdPanel};
};

}  // namespace game
