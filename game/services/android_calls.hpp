#pragma once

#include <string_view>

namespace game {

// Static methods of the Android host's own classes that the library calls
// directly; they reach the host as host calls named "class.method".
namespace AndroidCall {
// Closes the web view the host shows for more games or the exit page.
inline constexpr std::string_view hideWebView = "com.zorva.moregames.webViewClass.hideWebView";
// Shows a text to the developer.
inline constexpr std::string_view developerMessage = "com.example.passmsg.MainActivity.message";
}  // namespace AndroidCall

}  // namespace game
