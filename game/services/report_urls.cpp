/*
 * Builds the two report addresses as plain strings and sends nothing itself. The endpoint is put
 * in front unescaped, so it must come without a trailing slash.
 */
#include "game/services/report_urls.hpp"

#include "engine/web/url.hpp"

namespace game {

std::string referrerReportUrl(std::string_view endpoint, std::string_view referrer,
                              std::string_view packageId) {
    std::string url(endpoint);
    url += "/gamedownload/download.php?download_from=";
    // "ads_banner_7" gives download_from=ads and d_type=banner, and the third piece is dropped;
    // "ads" alone gets no d_type.
    std::size_t cut = referrer.find('_');
    url += engine::percentEncoded(referrer.substr(0, cut));
    url += "&download_to=" + engine::percentEncoded(packageId);
    if (cut != std::string_view::npos) {
        std::string_view rest = referrer.substr(cut + 1);
        url += "&d_type=" + engine::percentEncoded(rest.substr(0, rest.find('_')));
    }
    return url;
}

std::string emailReportUrl(std::string_view endpoint, std::string_view mail, int gameNumber) {
    // The cut is at the first dot, not at ".xml": "player.one.xml" becomes "player".
    if (mail.find(".xml") != std::string_view::npos) mail = mail.substr(0, mail.find('.'));
    return std::string(endpoint) +
           "/apps/zorva_emailid.php?emailid=" + engine::percentEncoded(mail) +
           "&gameno=" + std::to_string(gameNumber);
}

}  // namespace game
