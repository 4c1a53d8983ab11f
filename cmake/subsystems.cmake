# The subsystem folders under app/ (and their mirrors under tests/), listed so that
# every library is linked one way only: a folder may link only folders listed before it.
set(MELODECK_ALL_SUBSYSTEMS
  platform
  models/api
  core
  localization
  theme
  components
  features/chords
  features/auth
  shell
  features/library
  startup
)
# A developer working on a few folders can configure just those (and what they use):
#   cmake -DMELODECK_SUBSYSTEMS="platform;models/api;core" ...
set(MELODECK_SUBSYSTEMS "${MELODECK_ALL_SUBSYSTEMS}" CACHE STRING "Subsystem folders to build")
