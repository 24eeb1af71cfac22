#!/usr/bin/env bash
# The README's game pictures, from the scripted demo on the current build: one run on a wide screen
# (1280x720) and one held upright (--portrait), played side by side, then each picture the README shows
# is copied from the demo step that shows it into docs/.
#   bash tools/readme_pictures.sh [BUILD_DIR]      default: build
# Look at every picture before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
salon="$build/app/salon"
[[ -x "$salon" ]] || { echo "no $salon: build it first" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$salon" --headless --demo --screenshots "$out/wide" >"$out/wide.log" 2>&1 &
wide=$!
"$salon" --headless --portrait --demo --screenshots "$out/upright" >"$out/upright.log" 2>&1 &
upright=$!
wait "$wide" || { cat "$out/wide.log" >&2; exit 1; }
wait "$upright" || { cat "$out/upright.log" >&2; exit 1; }

copy() {  # shape, demo step, picture under docs/
  local from="$out/$1/$2.png"
  if [[ -f "$from" ]]; then cp "$from" "docs/$3"; else echo "missing: $1 $2 (for docs/$3)" >&2; fi
}
for f in docs/demo/*.png; do copy wide "$(basename "$f" .png)" "demo/$(basename "$f")"; done
copy wide 01_intro intro.png
copy wide 02_start_stage start_stage.png
copy wide 11_pick_a_client_seen_before pick_frame.png
copy wide 12_continue_her_look salon_client.png
copy wide 09_salon_01_hint_tap salon_hint_tap.png
copy wide 09_salon_02_pick_the_shampoo salon_hint_drag.png
copy wide 09_salon_03_shampoo_on_the_hair salon_station0_shampoo.png
copy wide 09_salon_05_shower_rinses salon_station0_shower.png
copy wide 09_salon_12_comb_through salon_station1_comb.png
copy wide 09_salon_23_iron_2_shapes salon_station2_iron.png
copy wide 09_salon_30_lipstick_button salon_station4_makeup.png
copy wide 09_salon_34_hat_button salon_station6_accessories.png
copy wide 09_salon_36_photo_background salon_station7_photo.png
copy wide 09_salon_32e_tail_scroll tails_scroll.png
copy wide 09_salon_32f_tail_ponytail_picked tails_ponytail.png
copy wide 09_salon_32g_tail_pigtails_picked tails_pigtails.png
copy wide 09_salon_32y_tail_long_braid_picked tails_long_braid.png
copy wide 09_salon_32l_tail_shower_wets_them tails_shower.png
copy wide 09_salon_32v_tail_gradient_on_the_pigtails tails_gradient.png
copy wide 09_salon_34a1_hat_dragged_lower items_panel_drag.png
copy wide 09_salon_34a2_hat_bigger items_panel_scale.png
copy wide 09_salon_34a3_hat_turned items_panel_turn.png
copy wide 09_salon_34a7_sticker_over_the_bin items_panel_bin.png
copy upright 11_pick_a_client_seen_before pick_frame_portrait.png
copy upright 09_salon_36_photo_take portrait_photo.png
copy upright 09_salon_28_spray_01_pick_a_colour portrait_spray_palette.png
copy upright 09_salon_34b_sticker_scroll portrait_sticker_scroll.png
copy upright 14_album_open portrait_album.png
mkdir -p docs/demo/upright
for f in docs/demo/*.png; do copy upright "$(basename "$f" .png)" "demo/upright/$(basename "$f")"; done
echo "README pictures written under docs/ (wide and upright)"
