# Sourced by the package and installation tests: ules COMMAND... runs an
# installed komplex (COMMAND may start with an emulator) on a short
# conversion and fails unless it prints exactly this.
ules() {
  got=$(printf '1 1 3 4\n0\n' | "$@")
  want=$(printf '%s\n' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' \
    '(1) Algebrai -> Polar' '(2) Polar -> Algebrai' \
    'Add meg a valos reszt: Add meg a kepzetes reszt: Algebrai: 3.00 + 4.00i' \
    'Polar: 5.00 < 53.13 deg' '' '(0) Kilepes' '(1) Atvaltas' '(2) Muveletek' 'Viszlat!')
  if [ "$got" != "$want" ]; then
    printf 'installed komplex printed:\n%s\n' "$got" >&2
    exit 1
  fi
}
