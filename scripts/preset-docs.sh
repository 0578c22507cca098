#!/usr/bin/env bash
# Writes docs/presets.md: one line per factory preset, and per category a
# spectrogram of the demo loop played through the category's first preset
# (docs/presets/<category>.png, drawn by sox). Needs the packages of
# "scripts/install-deps.sh docs". The renderer is $GATEVOX_RENDER, or built
# in build-presets.
set -euo pipefail
cd "$(dirname "$0")/.."

renderer=${GATEVOX_RENDER:-}
if [ -z "$renderer" ]; then
    cmake -S . -B build-presets -DCMAKE_BUILD_TYPE=Release \
        -DGATEVOX_BUILD_FORMATS=ON -DGATEVOX_BUILD_TESTS=OFF -DGATEVOX_BUILD_BENCH=OFF
    cmake --build build-presets --target gatevox_render -j "$(nproc)"
    renderer=build-presets/gatevox-render
fi

bank=tools/presets/bank.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/presets
rm -f docs/presets/*.png

# "name<TAB>about" for every preset, in bank order.
awk '/^preset / { sub(/^preset +/, ""); name = $0 }
     /^about /  { sub(/^about +/, ""); print name "\t" $0 }' "$bank" > "$work/list"

{
    echo "# Factory presets"
    echo
    echo "The bank that \`scripts/build-and-install.sh\` installs into \`/opt/Velmont/Gatevox/Presets\`."
    echo "It is written by \`scripts/make-presets.sh\` from \`tools/presets/bank.txt\`, and this page by"
    echo "\`scripts/preset-docs.sh\`. Empty steps are silent unless the settings page's"
    echo "\"Empty Sequence Default\" is \"Bypass\"."
    echo
    echo "| Preset | Category | What it does |"
    echo "|---|---|---|"
    while IFS=$'\t' read -r name about; do
        echo "| $name | ${name%% *} | $about |"
    done < "$work/list"
    echo
    echo "## One preset of each category on the demo loop"
    echo
    echo "Four bars at 120 bpm, 48 kHz, rendered by \`gatevox-render -s <preset>\`; time runs left to"
    echo "right, frequency upwards (0 to 8 kHz), brighter is louder."
} > docs/presets.md

declare -A drawn
while IFS=$'\t' read -r name about; do
    category=${name%% *}
    [ -n "${drawn[$category]:-}" ] && continue
    drawn[$category]=1
    picture=docs/presets/$(echo "$category" | tr 'A-Z' 'a-z').png
    "$renderer" -s "presets/$name.xml" -o "$work/render.wav" -l 8 > /dev/null
    sox -V1 "$work/render.wav" -n remix 1,2 rate 16k spectrogram -x 800 -y 257 -z 90 -t "$name" -c "" -o "$picture"
    {
        echo
        echo "### $category: $name"
        echo
        echo "![$name]($(basename "$(dirname "$picture")")/$(basename "$picture"))"
    } >> docs/presets.md
done < "$work/list"
echo "docs/presets.md: $(wc -l < "$work/list") presets, ${#drawn[@]} spectrograms"
