#!/usr/bin/env bash
# Builds the plug-in in every format and the renderer (no tests, no
# benchmarks), installs the plug-ins into the user's plug-in folders and the
# factory presets into the machine-wide preset folder, and renders the demo
# pattern.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGATEVOX_BUILD_TESTS=OFF -DGATEVOX_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"

artefacts=build/Gatevox_artefacts/Release
mkdir -p ~/.vst ~/.vst3 ~/.lv2
cp -f "$artefacts/VST/Gatevox.so" ~/.vst/
rm -rf ~/.vst3/Gatevox.vst3 ~/.lv2/Gatevox.lv2
cp -r "$artefacts/VST3/Gatevox.vst3" ~/.vst3/
cp -r "$artefacts/LV2/Gatevox.lv2" ~/.lv2/

# The factory bank joins the machine-wide preset folder that every instance
# lists. Folders this script creates are open to every user (sticky, as a
# shared temporary folder is), so that anyone can save presets and settings
# there; a preset file already in the folder is never replaced.
shared=/opt/Velmont/Gatevox
createFolders() {
    local folder
    for folder in /opt/Velmont "$shared" "$shared/Presets"; do
        [ -d "$folder" ] || mkdir -m 1777 "$folder" 2>/dev/null || return 1
    done
}
if ! createFolders; then
    installedPresets="skipped: cannot create $shared/Presets (run as root to install the factory presets)"
elif [ ! -w "$shared/Presets" ]; then
    installedPresets="skipped: $shared/Presets is not writable (run as root to install the factory presets)"
else
    added=0
    for preset in presets/*.xml; do
        target="$shared/Presets/$(basename "$preset")"
        [ -e "$target" ] && continue
        cp "$preset" "$target"
        added=$((added + 1))
    done
    installedPresets="$shared/Presets ($added new; files already there kept)"
fi

renderer=build/gatevox-render
"$renderer" --output gatevox-demo.wav

echo "VST 2.4:    $HOME/.vst/Gatevox.so"
echo "VST3:       $HOME/.vst3/Gatevox.vst3"
echo "LV2:        $HOME/.lv2/Gatevox.lv2"
echo "Standalone: $(pwd)/$artefacts/Standalone/Gatevox"
echo "Presets:    $installedPresets"
echo "Renderer:   $(pwd)/$renderer"
echo "Demo:       $(pwd)/gatevox-demo.wav"
