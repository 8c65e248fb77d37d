/*
 * Passes the picture's path to the system opener; a refused path and a missing opener both end in
 * a problem message, and done then receives the result.
 */
#include "decoration/ShareSheet.h"

#include "engine/Log.h"
#include "platform_api/UrlOpener.h"

void OpenerShareSheet::shareFile(const std::filesystem::path& file, const std::string& /*subject*/,
                                 const std::string& /*text*/, std::function<void(bool)> done) {
    bool ok = false;
    if (!opener_) {
        engine::Log::warning("share: no program to open " + file.string());
    } else {
        ok = opener_->openUrl(file.string());
    }
    if (!ok && problem) problem("No program to open the picture. It is saved at " + file.string());
    if (done) done(ok);
}
