"""The quote levels: chosen quotations with some of their words blanked out."""
