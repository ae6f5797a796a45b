#pragma once

#include <array>
#include <span>
#include <string>

namespace design {

inline constexpr int kKinds = 6;
inline constexpr int kNails = 5;
// The DragCursor's frame with nothing held.
inline constexpr int kNothingHeld = 1;
// A KindClip or FamilyClip in use.
inline constexpr int kInUse = 2;

// How a family's items show on the figure (the hand or the foot): as DesignLayers of KindClips,
// one a nail, or as one clip of the figure that shows kind k on its frame k + 1.
enum class Shows { OnNails, AsFigureClip };

// One ItemFamily of a design screen, in tray order: the ItemTray shows family i on frame i + 1.
// Clip names are paths below the figure.
struct ItemFamily {
    const char* name;
    const char* buttonPrefix;  // ItemButton k is the prefix and k, in the ItemTray's `Mdd1`
    const char* pickUp;        // the name of the ItemButtons' press handler
    int firstCursorFrame;      // kind k is held on this frame + k - 1
    Shows shows;
    const char* familyClip = "";  // sent to frame 2 before a drop touches a KindClip; "" for none
    // Shown on nails: kind k's KindClip, and the prefix of its DesignLayers (layer n is the
    // prefix and n).
    std::array<const char*, kKinds> kindClips = {};
    std::array<const char*, kKinds> layerPrefixes = {};
    // Shown as a figure clip: that one clip, whatever the kind.
    const char* figureClip = "";
    bool releasesItem;            // a drop puts the item down (all but polish)
    const char* recordField = "";  // DesignRecord prefix, "" where the screen records nothing
    bool ghostPreview = false;    // a pick shows the kind on the figure clip at alpha 0.5
    bool tracesPick = false;      // a pick writes the pressed button's name as a trace line

    int cursorFrame(int kind) const { return firstCursorFrame + kind - 1; }
    std::string button(int kind) const { return buttonPrefix + std::to_string(kind); }
    std::string layer(int kind, int nail) const { return layerPrefixes[size_t(kind - 1)] + std::to_string(nail); }
    const char* kindClip(int kind) const { return shows == Shows::AsFigureClip ? figureClip : kindClips[size_t(kind - 1)]; }
    // The DesignRecord field of kind k on nail n (the figure clip's families: of kind k).
    std::string recordOf(int kind, int nail) const {
        int number = shows == Shows::OnNails ? kNails * (kind - 1) + nail : kind;
        return recordField + std::to_string(number);
    }
};

using Families = std::span<const ItemFamily>;

}  // namespace design
