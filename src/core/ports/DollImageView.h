// IDollImageView: a component that draws a doll look (the loading overlay's doll).
#pragma once

class DollDecoreData;
namespace engine {
struct Color;
}

class IDollImageView {
public:
    virtual ~IDollImageView() = default;
    virtual void UpdateSkinWithData(const DollDecoreData& look) = 0;
};
