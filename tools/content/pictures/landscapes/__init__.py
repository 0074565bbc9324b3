"""The level backgrounds, painted back to front out of skies, terrain, water, plants and props.

A background is cropped to cover the screen: tall phones lose 180 units at each side, tablets 240 at the top
and bottom. White text lies over the top fifth and the board over the upper half, so skies start dark and
the scenery starts near the middle.
"""
