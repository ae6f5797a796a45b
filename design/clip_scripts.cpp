/*
 * Builds the two kinds of clip symbol that show a dropped item and its nail marker, and binds the
 * frame scripts those symbols name in `script`. Symbol and script meet through child names and
 * frame numbers, which Studio::apply uses as well, so all three have to change together.
 */
#include "design/clip_scripts.h"

#include "design/item_family.h"
#include "runtime/clip.h"

namespace design {

void bindDesignScripts(rt::ScriptRegistry& scripts) {
    scripts.add(kKindClipScript, [](rt::Clip& clip) {
        rt::Clip* self = &clip;
        // Copied into the action below, because this local is gone by the time the clip reaches
        // frame 2.
        std::string prefix = clip.symbol().params.at("prefix");
        clip.setFrameAction(kInUse, [self, prefix] {
            for (int nail = 1; nail <= kNails; ++nail) self->child(prefix + std::to_string(nail)).visible = false;
        });
    });
    scripts.add(kNailMarkerScript, [](rt::Clip& clip) {
        rt::Clip* self = &clip;
        // Frames 2 to 6, so nail 3 has frame 4. `str` is looked up on arrival, as each of these
        // frames has its own child of that name.
        for (int frame = 2; frame <= kNails + 1; ++frame)
            clip.setFrameAction(frame, [self] { self->child("str").gotoAndPlay(2); });
    });
}

rt::Symbol kindClipSymbol(const std::string& name, const std::string& prefix,
                          const std::array<std::string, 5>& layers, const std::vector<rt::ChildPlacement>& extra) {
    rt::Symbol s;
    s.name = name;
    s.frames = 2;
    s.script = kKindClipScript;
    s.params["prefix"] = prefix;
    for (int nail = 1; nail <= kNails; ++nail) {
        rt::ChildPlacement layer;
        layer.name = prefix + std::to_string(nail);
        layer.symbol = layers[size_t(nail - 1)];
        layer.first = layer.last = kInUse;
        s.children.push_back(layer);
    }
    for (rt::ChildPlacement p : extra) {
        p.first = p.last = kInUse;
        // The KindClip script hides only the five layers, so the extras depend on this flag to
        // start hidden.
        p.visible = false;
        s.children.push_back(std::move(p));
    }
    return s;
}

rt::Symbol nailMarkerSymbol(const std::string& name, const std::array<rt::Point, 5>& nails,
                            const std::string& markerSymbol) {
    rt::Symbol s;
    s.name = name;
    s.frames = kNails + 1;
    s.script = kNailMarkerScript;
    for (int nail = 1; nail <= kNails; ++nail) {
        rt::ChildPlacement marker;
        marker.name = "str";
        marker.symbol = markerSymbol;
        marker.first = marker.last = nail + 1;
        marker.x = nails[size_t(nail - 1)].x;
        marker.y = nails[size_t(nail - 1)].y;
        marker.pointerTransparent = true;
        s.children.push_back(marker);
    }
    return s;
}

}  // namespace design
