"""The classic catalogue: its chapters, themes, crossword pages and gift boxes."""
