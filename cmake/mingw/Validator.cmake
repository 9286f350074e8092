# Read after the VST3 SDK's project() when its validator is cross-built. The SDK tells the platform before there is a
# compiler, from the machine that builds, so Linux is taken for Windows until this puts it right.
set(SMTG_LINUX FALSE CACHE INTERNAL "")
set(SMTG_WIN TRUE CACHE INTERNAL "")

# The validator starts at wmain.
add_link_options(-municode)
