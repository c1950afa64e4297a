// Anchors a precompiled header target; compiles to nothing.
