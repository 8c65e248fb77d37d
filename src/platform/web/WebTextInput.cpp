/*
 * Forwards the start and end of text entry to the page.
 */
#include "platform/web/WebTextInput.h"

#include "platform/web/WebPage.h"

namespace platform {

void WebTextInput::start(engine::Rect r) { webTextEntryStart(r); }
void WebTextInput::stop() { webTextEntryStop(); }

}  // namespace platform
