# The place where a package's batch file is tried under Wine, as a teacher's machine has it:
# grafuri-fisa.exe and the batch file side by side in FOLDER/program, which becomes the
# current folder; the user's profile in FOLDER/acasa, its Windows path left in $profile (cmd
# takes it as "set USERPROFILE=$profile&& NAME.bat"); no Explorer window opened. Wine turns the
# command line into Unicode by the locale: UTF-8, as the tests write their names.
#
#   source batch_folder.sh && batch_folder EXE BAT FOLDER
batch_folder() {
  local exe=$1 bat=$2 folder=$3
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
  prepare_wine_prefix
  rm -rf "$folder"
  mkdir -p "$folder/program" "$folder/acasa"
  cp "$exe" "$folder/program/grafuri-fisa.exe"
  cp "$bat" "$folder/program/$(basename "$bat")"
  profile=$(wine winepath -w "$folder/acasa" | tr -d '\r')
  cd "$folder/program"
  export GRAFURI_FARA_EXPLORER=1
  export LC_ALL=C.UTF-8
}
