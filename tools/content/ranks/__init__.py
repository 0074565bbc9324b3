"""The invented players: the packaged rank list and the names of race opponents."""
