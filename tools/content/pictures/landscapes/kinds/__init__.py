"""The compositions: a module for each kind, with a function named after each subject of the catalogue."""
