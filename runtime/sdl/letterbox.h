#pragma once

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace rt {

// How the stage sits in an output of another size: scaled uniformly to fit, centred, with bars
// on the two sides it does not fill. The offset is in whole pixels so the stage edges stay sharp.
struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0;

    static Letterbox fit(double outputWidth, double outputHeight, double stageWidth = Stage::kWidth,
                         double stageHeight = Stage::kHeight);

    bool operator==(const Letterbox&) const = default;

    Transform transform() const { return {offsetX, offsetY, scale, scale}; }
    Point toStage(Point output) const { return transform().invert(output); }
    Point toOutput(Point stage) const { return transform().apply(stage); }
    // The part of the output the stage covers.
    Rect stageArea(double stageWidth = Stage::kWidth, double stageHeight = Stage::kHeight) const {
        return Rect::of(offsetX, offsetY, stageWidth * scale, stageHeight * scale);
    }
};

}  // namespace rt
