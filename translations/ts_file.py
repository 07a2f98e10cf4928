"""Zelk's translation files (zelk_LANGUAGE.ts, Qt Linguist's format), read the one way every
script that needs them reads them: the tests listen for, look for and compare the program's own
texts, and the Windows installer's licence page is made from them."""
import os
import re
import xml.etree.ElementTree as ElementTree

FOLDER = os.path.dirname(os.path.abspath(__file__))
# lrelease leaves these out of the program.
DROPPED = ("vanished", "obsolete")


class Message:
    """One message of a translation file."""

    def __init__(self, context, source, translation, kind, comment):
        self.context = context
        self.source = source
        self.translation = translation  # the text, "" when empty or missing
        self.kind = kind  # the translation's type: None when done, "unfinished", "missing", ...
        self.comment = comment  # the translator's comment

    @property
    def shown(self):
        """What the program shows for the source: an empty translation shows the source."""
        return self.translation or self.source


def path_of(language):
    return os.path.join(FOLDER, f"zelk_{language}.ts")


def messages(path):
    """Every message of a translation file, in its order."""
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found.append(Message(
                name, message.findtext("source") or "",
                (translation.text or "") if translation is not None else "",
                translation.get("type") if translation is not None else "missing",
                message.findtext("translatorcomment") or ""))
    return found


class Translation:
    """Zelk's texts in one language as the program shows them: called with an English text (and
    the class that translates it), returns the text shown in its place."""

    def __init__(self, language):
        self.name = os.path.basename(path_of(language))
        self.texts = {(m.context, m.source): m.shown for m in messages(path_of(language))
                      if m.kind not in DROPPED}
        # English is the language of the sources: its file translates nothing and the program
        # shows the source, as long as the program still has it. lupdate writes every source it
        # finds into each of the other files.
        self.sources = set()
        if language == "en":
            for name in os.listdir(FOLDER):
                if name.endswith(".ts") and name != self.name:
                    self.sources |= {(m.context, m.source)
                                     for m in messages(os.path.join(FOLDER, name))
                                     if m.kind not in DROPPED}

    def __call__(self, source, context="zelk::Form1"):
        key = (context, source)
        if key in self.texts:
            return self.texts[key]
        if key in self.sources:
            return source
        raise KeyError(f"{self.name} has no {source!r} of {context}: the program no longer "
                       "shows it, or it is not translated")

    def by_source(self, source):
        """The text shown for a source, whichever class translates it."""
        found = {text for (_, s), text in self.texts.items() if s == source}
        if not found and any(s == source for _, s in self.sources):
            return source
        if len(found) != 1:
            raise KeyError(f"{self.name}: {source!r} is translated {len(found)} ways")
        return found.pop()

    def access_key(self, caption, context="zelk::Form1"):
        """The letter after the & of a caption, as typed with Alt."""
        found = re.search(r"&([^&])", self(caption, context))
        if not found:
            raise KeyError(f"{self.name}: {caption!r} has no access key")
        return found.group(1).lower()
