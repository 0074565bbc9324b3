"""The game's vocabulary: which words exist, which may be required, and what they mean."""
