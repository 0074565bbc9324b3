"""Turns our own vector art, drawn by hand or by code, into the textures that the game loads."""
