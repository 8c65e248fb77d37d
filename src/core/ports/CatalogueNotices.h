// ICatalogueNotices: a catalogue view whose new-item markers can be refreshed. The game
// manager's decoreController points at a component implementing it.
#pragma once

class ICatalogueNotices {
public:
    virtual ~ICatalogueNotices() = default;
    virtual void RefreshNotices() = 0;
};
