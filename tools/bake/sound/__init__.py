"""The synthesis behind sounds.py: scores, recipes, and what they share."""
