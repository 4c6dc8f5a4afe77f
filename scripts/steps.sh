# Shared by the build and test scripts: each step's name as it starts and
# its time as it ends. Set `step_label` (what the lines start with), then
# `step NAME` ends the step under way and starts the next; `step ""` ends
# the last.
step_name=""
step_started=$SECONDS
step() {
  if [ -n "$step_name" ]; then
    printf '== %s: %s: %d s\n' "$step_label" "$step_name" $((SECONDS - step_started))
  fi
  step_name=$1
  step_started=$SECONDS
  [ -z "$step_name" ] || printf '== %s: %s\n' "$step_label" "$step_name"
}
