// DesktopMessaging: the desktop push messaging. It makes one random registration token per
// run when the game first subscribes and hands it to the subscriber; the token is kept only in
// memory, never logged or written anywhere. No messages arrive on the desktop.
#pragma once

#include "platform_api/MessagingService.h"

namespace platform {

class DesktopMessaging final : public MessagingService {
public:
    void subscribe(std::function<void(const std::string&)> onToken,
                   std::function<void(const MessagingMessage&)> onMessage) override;
    bool hasToken() const { return !token_.empty(); }

private:
    std::string token_;
};

}  // namespace platform
