/*
 * Maps each picture the window uses to its compiled-in data in GatevoxImages and decodes it with
 * juce::ImageCache::getFromMemory, which returns a cached image on later calls for the same data.
 * Resource pairs a data pointer with its byte size. The GATEVOX_RESOURCE macro builds a Resource
 * from a resource name and its name##Size partner, and it is undefined at the end of the file.
 * Pictures with two states go through either, and numbered families are read from arrays with
 * clamped indexes.
 */
#include "editor/Images.h"

#include <GatevoxImages.h>

#include <array>

namespace gatevox::images
{
namespace
{
struct Resource
{
    const char* data;
    // The byte count handed to the image cache with the data.
    int size;
};

juce::Image load (const Resource& resource)
{
    return juce::ImageCache::getFromMemory (resource.data, resource.size);
}

// The first resource is used when second is false, and the other when it is true.
juce::Image either (bool second, const Resource& first, const Resource& other)
{
    return load (second ? other : first);
}

// Pastes Size onto the name to find the byte count that goes with each resource's data.
#define GATEVOX_RESOURCE(name)                                                                                         \
    Resource                                                                                                           \
    {                                                                                                                  \
        GatevoxImages::name, GatevoxImages::name##Size                                                                 \
    }

// Indexed by layer 0-3; layerOn holds the matching pictures for the on state.
const std::array<Resource, 4> layerNormal{GATEVOX_RESOURCE (layer1_normal_png), GATEVOX_RESOURCE (layer2_normal_png),
                                          GATEVOX_RESOURCE (layer3_normal_png), GATEVOX_RESOURCE (layer4_normal_png)};
const std::array<Resource, 4> layerOn{GATEVOX_RESOURCE (layer1_on_png), GATEVOX_RESOURCE (layer2_on_png),
                                      GATEVOX_RESOURCE (layer3_on_png), GATEVOX_RESOURCE (layer4_on_png)};
// One key picture per slot, index 0 for "Fx 1".
const std::array<Resource, 5> stepKeys{GATEVOX_RESOURCE (step_fx1_jpg), GATEVOX_RESOURCE (step_fx2_jpg),
                                       GATEVOX_RESOURCE (step_fx3_jpg), GATEVOX_RESOURCE (step_fx4_jpg),
                                       GATEVOX_RESOURCE (step_fx5_jpg)};
} // namespace

juce::Image windowBackground()
{
    return load (GATEVOX_RESOURCE (window_background_jpg));
}

juce::Image resetKey (bool pressed)
{
    return either (pressed, GATEVOX_RESOURCE (reset_normal_png), GATEVOX_RESOURCE (reset_pressed_png));
}

juce::Image copyKey (bool pressed)
{
    return either (pressed, GATEVOX_RESOURCE (copy_normal_png), GATEVOX_RESOURCE (copy_pressed_png));
}

juce::Image pasteKey (bool pressed)
{
    return either (pressed, GATEVOX_RESOURCE (paste_normal_png), GATEVOX_RESOURCE (paste_pressed_png));
}

juce::Image fillKey (bool pressed)
{
    return either (pressed, GATEVOX_RESOURCE (fill_normal_jpg), GATEVOX_RESOURCE (fill_pressed_jpg));
}

juce::Image drawTool (bool on)
{
    return either (on, GATEVOX_RESOURCE (draw_normal_png), GATEVOX_RESOURCE (draw_on_png));
}

juce::Image deleteTool (bool on)
{
    return either (on, GATEVOX_RESOURCE (delete_normal_png), GATEVOX_RESOURCE (delete_on_png));
}

juce::Image layerKey (int layer, bool on)
{
    // The layer is clamped to 0-3, so layer 5 shows the fourth layer's picture.
    const auto index = (size_t)juce::jlimit (0, 3, layer);
    return load (on ? layerOn[index] : layerNormal[index]);
}

juce::Image stripBackground()
{
    return load (GATEVOX_RESOURCE (strip_background_jpg));
}

juce::Image stepKey (int slot)
{
    // The slot is clamped to 0-4, so -1 shows the first slot's key.
    return load (stepKeys[(size_t)juce::jlimit (0, 4, slot)]);
}

juce::Image emptyStepKey()
{
    return load (GATEVOX_RESOURCE (step_empty_jpg));
}

juce::Image slotBackdrop()
{
    return load (GATEVOX_RESOURCE (slot_backdrop_jpg));
}

juce::Image previewScreen()
{
    return load (GATEVOX_RESOURCE (preview_screen_png));
}

juce::Image panelTexture()
{
    return load (GATEVOX_RESOURCE (panel_texture_jpg));
}

juce::Image filterEffectCaption()
{
    return load (GATEVOX_RESOURCE (filter_effect_caption_png));
}

juce::Image largeKnob()
{
    return load (GATEVOX_RESOURCE (knob_large_png));
}

juce::Image largeKnobPointer()
{
    return load (GATEVOX_RESOURCE (knob_large_pointer_png));
}

juce::Image smallKnob()
{
    return load (GATEVOX_RESOURCE (knob_small_png));
}

juce::Image settingsBackground()
{
    return load (GATEVOX_RESOURCE (settings_background_jpg));
}

juce::Image settingsEmblem()
{
    return load (GATEVOX_RESOURCE (settings_emblem_png));
}

#undef GATEVOX_RESOURCE

} // namespace gatevox::images
