# Sourced by the scripts that run the sanitizer build: any report fails the process, leaks
# of the project's own code included; the libraries' leaks are listed, each with its reason,
# in scripts/lsan.supp.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
# Mesa unloads its driver at exit, and what the driver keeps for the whole process then looks
# leaked from an unknown module; loaded from the start, it stays mapped to the end.
for driver in /usr/lib/*/dri/swrast_dri.so; do
  [ -e "$driver" ] && export LD_PRELOAD=${LD_PRELOAD:+$LD_PRELOAD:}$driver
  break
done
