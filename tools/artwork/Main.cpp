/*
 * Command-line tool that renders every window picture into one folder. main checks its argument,
 * creates the folder and draws the window background once. That background is reused as the
 * backdrop source for the light keys and the Fill button. main then collects name and image pairs,
 * fixed entries first and then the layer and step keys made in loops, and writes them in order.
 * The file extension picks the format: names ending ".jpg" become JPEG, anything else PNG. It
 * exits with 2 on wrong usage, 1 on the first folder or file failure, and 0 once every picture is
 * written.
 */
#include "editor/MainLayout.h"
#include "tools/artwork/Keys.h"
#include "tools/artwork/Knobs.h"
#include "tools/artwork/Panels.h"
#include "tools/artwork/Surface.h"
#include "tools/artwork/WindowBackground.h"
#include "tools/artwork/WindowLayout.h"

#include <cstdio>
#include <utility>
#include <vector>

// gatevox_artwork <folder>: draws every picture of the window into the folder as
// PNG and baseline JPEG. generate.sh then makes the JPEGs progressive and the
// slot backdrop a palette PNG.
namespace
{
using namespace gatevox::artwork;

namespace controls = gatevox::mainLayout;

// The Fill button's 83 x 27 picture carries the background behind its button,
// resampled to the picture's size (sizes in window pixels).
juce::Image fillBackdrop (const juce::Image& background)
{
    constexpr int width = 83;
    constexpr int height = 27;
    // The crop area is windowLayout::pictureArea for the Fill button at 83 × 27, resampled to
    // exactly that size to match darkButton's canvas.
    return resampledCrop (background, windowLayout::pictureArea (controls::fillButton, width, height), width, height);
}

// A light key at its button's own size; given the window's background, it is
// opaque and carries the part that lies behind the button.
juce::Image lightKeyOn (juce::Rectangle<int> button, const juce::String& word, bool pressed,
                        const juce::Image& background)
{
    const int width = button.getWidth();
    const int height = button.getHeight();
    // The button rectangle serves both as the picture size and as the crop area in background
    // coordinates; an invalid background gives an empty backdrop, and lightKey then draws on
    // transparency.
    const auto backdrop =
        background.isValid() ? resampledCrop (background, button.toFloat(), width, height) : juce::Image();
    return lightKey (word, pressed, width, height, backdrop);
}

bool write (const juce::File& folder, const juce::String& name, const juce::Image& image)
{
    const auto file = folder.getChildFile (name);
    // The file is removed first because juce::FileOutputStream appends to an existing file, which
    // would leave an older picture's bytes in front.
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (!out.openedOk())
        return false;

    if (name.endsWith (".jpg"))
    {
        juce::JPEGImageFormat jpeg;
        // Quality is on JUCE's 0 to 1 scale.
        jpeg.setQuality (0.93f);
        return jpeg.writeImageToStream (image, out);
    }
    juce::PNGImageFormat png;
    return png.writeImageToStream (image, out);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: gatevox_artwork <output folder>\n");
        return 2;
    }
    // A relative argument is resolved against the current working directory; createDirectory also
    // succeeds when the folder already exists.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    if (!folder.createDirectory())
    {
        std::fprintf (stderr, "gatevox_artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    const auto background = windowBackground();
    const auto behindFill = fillBackdrop (background);

    // The list holds 23 fixed entries; the loops below add 8 layer keys, the empty step key and 5
    // step keys, 37 pictures in all.
    std::vector<std::pair<juce::String, juce::Image>> pictures{
        {"window_background.jpg", background},
        {"reset_normal.png", lightKeyOn (controls::resetButton, "Reset", false, {})},
        {"reset_pressed.png", lightKeyOn (controls::resetButton, "Reset", true, background)},
        {"copy_normal.png", lightKeyOn (controls::copyButton, "Copy", false, background)},
        {"copy_pressed.png", lightKeyOn (controls::copyButton, "Copy", true, background)},
        {"paste_normal.png", lightKeyOn (controls::pasteButton, "Paste", false, background)},
        {"paste_pressed.png", lightKeyOn (controls::pasteButton, "Paste", true, background)},
        {"fill_normal.jpg", darkButton ("Fill", false, behindFill)},
        {"fill_pressed.jpg", darkButton ("Fill", true, behindFill)},
        {"draw_normal.png", toolKey ("Draw", false)},
        {"draw_on.png", toolKey ("Draw", true)},
        {"delete_normal.png", toolKey ("Delete", false)},
        {"delete_on.png", toolKey ("Delete", true)},
        {"strip_background.jpg", stripBackground()},
        {"slot_backdrop.jpg", slotBackdrop()},
        {"preview_screen.png", previewScreen()},
        {"panel_texture.jpg", panelTexture()},
        {"filter_effect_caption.png", filterEffectCaption()},
        {"knob_large.png", largeKnob()},
        {"knob_large_pointer.png", largeKnobPointer()},
        {"knob_small.png", smallKnob()},
        {"settings_background.jpg", settingsBackground()},
        {"settings_emblem.png", settingsEmblem()},
    };
    for (int layer = 1; layer <= 4; ++layer)
    {
        pictures.push_back ({"layer" + juce::String (layer) + "_normal.png", layerKey (layer, false)});
        pictures.push_back ({"layer" + juce::String (layer) + "_on.png", layerKey (layer, true)});
    }
    pictures.push_back ({"step_empty.jpg", emptyStepKey()});
    for (int slot = 1; slot <= 5; ++slot)
        pictures.push_back ({"step_fx" + juce::String (slot) + ".jpg",
                             stepKey (juce::Colour (controls::tabColours[static_cast<size_t> (slot - 1)]))});

    for (const auto& [name, image] : pictures)
    {
        // Writing stops at the first failure, and files already written stay in the folder.
        if (!write (folder, name, image))
        {
            std::fprintf (stderr, "gatevox_artwork: cannot write %s\n", name.toRawUTF8());
            return 1;
        }
    }
    std::printf ("gatevox_artwork: %zu pictures in %s\n", pictures.size(), folder.getFullPathName().toRawUTF8());
    return 0;
}
