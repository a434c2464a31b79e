"""A tiny seeded generator for the content scripts: the same pictures, sounds
and town on every machine."""


class Lcg:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF

    def between(self, low, high):  # low..high inclusive
        return low + int(self.next() * (high - low + 1)) % (high - low + 1)

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]
