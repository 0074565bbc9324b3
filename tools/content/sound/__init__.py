"""The game's sound effects and music, composed as code and rendered by the build."""
