// MessagingService: the app-services platform's push messaging. The game subscribes to the
// registration token and to incoming messages; both may arrive on any thread. A token is a
// secret of the device: it is never written to a log or stored in the clear.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct MessagingMessage {
    std::string from;  // sender id
    std::string body;
};

class MessagingService {
public:
    virtual ~MessagingService() = default;
    virtual void subscribe(std::function<void(const std::string& token)> onToken,
                           std::function<void(const MessagingMessage&)> onMessage) = 0;
};

}  // namespace platform
