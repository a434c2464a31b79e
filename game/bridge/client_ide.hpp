/*
 * Holds the strings that the game and its host use to name things to each other: methods the game
 * calls, callbacks the host calls, and operation types carried as text. The strings are the
 * contract and must match the host letter for letter, while the C++ names can change freely within
 * the game.
 */
#pragma once

#include <string_view>

namespace game {

// The host's method names as the game spells them ("showIconNavtive", "ADShowTost"
// and "YinSiZhengCe" are the host's own spellings).
namespace ClientIde {
inline constexpr std::string_view Interstitial = "ADInterstitial";
inline constexpr std::string_view Video = "ADShowVideo";
inline constexpr std::string_view NativeNt = "ADShowNativeNt";
inline constexpr std::string_view Native = "ADShowNative";
inline constexpr std::string_view iconNative = "showIconNavtive";
inline constexpr std::string_view HideNative = "ADHideNative";
inline constexpr std::string_view Quit = "ADShowQuit";
inline constexpr std::string_view MoreExciting = "ADShowMoreExciting";
inline constexpr std::string_view Yscl = "YinSiZhengCe";
inline constexpr std::string_view YsclVal = "YinSiZhengCeVal";
inline constexpr std::string_view Alert = "ADShowAlert";
inline constexpr std::string_view Toast = "ADShowTost";
// The test names are the plain ones with "Test" in front: "ADShowNative" becomes
// "TestADShowNative".
inline constexpr std::string_view TestNative = "TestADShowNative";
inline constexpr std::string_view TestInterstitial = "TestADInterstitial";
inline constexpr std::string_view TestVideo = "TestADShowVideo";
// Sent by the receiver at the end of its awake, once it can be found to take answers.
inline constexpr std::string_view Ready = "onReady";
// Sent with a callback that takes a ChannelObj; the receiver's callChannel brings the record.
inline constexpr std::string_view ChannelInfo = "onChannelInfo";
inline constexpr std::string_view Logout = "onLogout";
inline constexpr std::string_view ABPath = "onAbPath";
inline constexpr std::string_view ReqOperate = "onReqOperate";
inline constexpr std::string_view onSideBar = "onShowSideCardView";
inline constexpr std::string_view onInit = "onInit";
inline constexpr std::string_view EnterGame = "onEnterGame";
inline constexpr std::string_view vibShort = "onVibrateShort";
inline constexpr std::string_view vibLong = "onVibrateLong";
// The native-ad cards' reports, each with the ad's adId.
inline constexpr std::string_view ReportAdShow = "reportAdShow";
inline constexpr std::string_view ReportAdClick = "reportAdClick";
inline constexpr std::string_view StartDownload = "startDownload";
// The string has a small "c" in "close", unlike the capitals in "reportAdShow" and
// "reportAdClick".
inline constexpr std::string_view ReportAdClose = "reportAdclose";
// The icon card's reports are the same four strings with "icon_" in front.
inline constexpr std::string_view IconReportAdShow = "icon_reportAdShow";
inline constexpr std::string_view IconReportAdClick = "icon_reportAdClick";
inline constexpr std::string_view IconStartDownload = "icon_startDownload";
inline constexpr std::string_view IconReportAdClose = "icon_reportAdclose";
}  // namespace ClientIde

// The receiver's callbacks, by which the host answers.
namespace ClientIdeCallback {
// These strings must equal the method names registered in ClientIdeMessage::describe, or a call by
// name finds no method.
inline constexpr std::string_view VideoWatched = "callMsg";
inline constexpr std::string_view VideoFailed = "callFail";
inline constexpr std::string_view Channel = "callChannel";
inline constexpr std::string_view PrivacyText = "callYSVal";
inline constexpr std::string_view AcceptOperate = "callAcceptOperate";
}  // namespace ClientIdeCallback

// The operation types the host asks for through callAcceptOperate.
namespace JOperate {
// The receiver hands the operation text on unchanged, so spaces and capitals arrive as the host
// wrote them.
inline constexpr std::string_view LBR = "Lucky bag rain";
inline constexpr std::string_view RP = "Random props";
}  // namespace JOperate

}  // namespace game
