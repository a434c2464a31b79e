/*
 * Picks one of two fixed texts, Chinese or English. They make the same statements in the same
 * order, so a change to one belongs in the other too. The view points at a string literal, which
 * lives as long as the program, so a caller may keep it.
 */
#include "app/desktop/host/privacy_notice.hpp"

namespace desktop {

std::string_view privacyNotice(bool chinese) {
    if (chinese)
        return "本桌面版《城市任务》不收集任何个人信息。"
               "你的游戏进度（金币、体力、已解锁的关卡和设置）只保存在本机的存档文件夹中，"
               "你可以随时删除它。"
               "除了宿主程序代为发送的内容，游戏不会通过网络发送任何数据；本桌面宿主什么也不发送。"
               "游戏不展示真实广告：激励视频只是在本机显示的替代画面。"
               "游戏不使用任何统计、跟踪或广告标识符。"
               "你打开的链接（例如商店页面）会在你自己的浏览器中打开，并受该网站隐私政策的约束。";
    // Adjacent literals are joined with nothing between them, hence the space that ends each
    // piece.
    return "This desktop build of City Missions collects no personal information. "
           "Your progress (coins, brawn, unlocked levels and settings) is kept only in a save "
           "folder on this computer, and you can delete it at any time. "
           "The game sends nothing over the network except what the host it runs in sends on "
           "its behalf, and this desktop host sends nothing. "
           "No real advertisements are shown: rewarded videos are stand-ins drawn on this "
           "computer. "
           "No analytics, tracking or advertising identifiers are used. "
           "Links you open, such as store pages, open in your own browser and fall under that "
           "site's privacy policy.";
}

}  // namespace desktop
