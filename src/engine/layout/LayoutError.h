// LayoutError / LayoutResult: what a layout load reports. Every message names the layout file
// and the object path inside it ("Popups/PopupSetting: Panel/Close: unknown handler ...").
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

struct LayoutError {
    std::string file;        // resource name of the layout ("Popups/PopupSetting")
    std::string objectPath;  // path from the layout's root object, "" for the file itself
    std::string message;
    std::string text() const;
};

struct LayoutResult {
    // What could be built (nullptr only when the file itself is unusable).
    GameObject* root = nullptr;
    std::vector<LayoutError> errors;

    bool ok() const { return root && errors.empty(); }
    // Every error on its own line.
    std::string message() const;
};

}  // namespace engine
