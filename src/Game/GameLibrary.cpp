// Anchors the game library so it always has a source, whatever folders exist.
