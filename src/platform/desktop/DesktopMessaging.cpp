/*
 * Gives subscribers a random token, drawn on the first call and repeated on later ones.
 */
#include "platform/desktop/DesktopMessaging.h"

#include <random>

namespace platform {

void DesktopMessaging::subscribe(std::function<void(const std::string&)> onToken,
                                 std::function<void(const MessagingMessage&)> /*onMessage*/) {
    if (token_.empty()) {
        std::random_device device;
        static const char* hex = "0123456789abcdef";
        // The mask keeps four random bits, one hex digit; 64 digits make 256 bits.
        for (int i = 0; i < 64; ++i) token_.push_back(hex[device() & 15]);
    }
    if (onToken) onToken(token_);
}

}  // namespace platform
