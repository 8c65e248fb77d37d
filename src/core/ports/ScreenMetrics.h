// ScreenMetrics: the screen size in pixels and its safe area height, as the core needs them
// (small-screen test, capture size). The app registers the live values as an engine service.
#pragma once

struct ScreenMetrics {
    int width = 1080;
    int height = 1920;
    int safeAreaHeight = 1920;
};
