#!/usr/bin/env bash
# Copies the icons the program uses out of an unpacked lucide-static package and gives them
# their role names and colours. Run it again after picking another version:
#   npm pack lucide-static && tar xzf lucide-static-*.tgz
#   bash res/import-icons.sh package
# The icons are stroked with "currentColor"; we bake a colour in because the program draws
# them with QSvgRenderer, which has no CSS colour context to inherit from.
set -euo pipefail

src=${1:?usage: import-icons.sh <unpacked lucide-static package folder>}
dest="$(cd "$(dirname "$0")" && pwd)/icons"

neutral='#2f4f6f' # most buttons, pages and group boxes
go='#2e7d32'      # connect, start acquisition
halt='#c62828'    # disconnect, stop
power='#d98200'   # turbo
light='#e6eef5'   # buttons on the dark display pages
lightgo='#7ed67f'
lighthalt='#ff7a7a'

# role            lucide icon           colour
icons=(
  "save-settings      save                  $neutral"
  "load-settings      folder-open           $neutral"
  "disconnect         unplug                $halt"
  "connect            plug                  $go"
  "start-statistics   sigma                 $neutral"
  "stop               circle-stop           $halt"
  "help               circle-question-mark  $neutral"
  "about              info                  $neutral"
  "default-settings   rotate-ccw            $neutral"
  "start-acquisition  circle-play           $go"
  "zero               crosshair             $neutral"
  "turbo              zap                   $power"
  "transcript         scroll-text           $neutral"
  "instrument-server  server                $neutral"
  "application        menu                  $neutral"
  "page-real-time     monitor               $neutral"
  "page-scope         activity              $neutral"
  "page-needle        gauge                 $neutral"
  "page-averaging     chart-spline          $neutral"
  "page-histogram     chart-column          $neutral"
  "page-statistics    sigma                 $neutral"
  "settings           settings              $neutral"
  "group-wavelength   waves                 $neutral"
  "group-range        ruler                 $neutral"
  "group-mode         toggle-right          $neutral"
  "group-corrections  sliders-horizontal    $neutral"
  "group-trigger      square-activity       $neutral"
  "group-digits       decimals-arrow-right  $neutral"
  "group-file         file-text             $neutral"
  "page-settings      settings              $light"
  "page-restart       refresh-ccw           $light"
  "page-start         circle-play           $lightgo"
  "page-stop          circle-stop           $lighthalt"
)

mkdir -p "$dest"
for line in "${icons[@]}"; do
  read -r role name colour <<<"$line"
  sed -e "s/stroke=\"currentColor\"/stroke=\"$colour\"/" \
      -e '/^  class="lucide/d' \
      "$src/icons/$name.svg" >"$dest/$role.svg"
done
cp "$src/LICENSE" "$dest/LICENSE"
echo "import-icons: ${#icons[@]} icons from lucide-static $(sed -n 's/.*"version": "\(.*\)".*/\1/p' "$src/package.json")"
