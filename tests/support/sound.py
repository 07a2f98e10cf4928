"""What a recording of the session's sound holds, set against a sound of the desktop's theme.

A recording is 16-bit mono PCM (what the session's recorder writes); a theme sound is decoded
from its Ogg file with libsndfile, the library the sound server itself reads files with. Sounds
are compared by what does not depend on the volume or the sample rate they were played at: how
long they sound, and how their energy spreads over the frequencies.
"""
import array
import cmath
import ctypes
import math
import os
import struct

THEME = "/usr/share/sounds/freedesktop/stereo"
# A sample counts as sound above this share of the loudest sample: the bell's decay stays above
# it for its length, the recorder's own noise (none: a null sink records exact zeros) below.
SOUNDING = 0.03
BANDS = 40  # of 200 Hz each, up to 8 kHz, where the theme's event sounds have their energy
BAND_WIDTH = 200.0


class Sound:
    """Mono 16-bit samples and their rate."""

    def __init__(self, samples, rate, name):
        self.samples = samples
        self.rate = rate
        self.name = name

    @property
    def peak(self):
        return max((abs(s) for s in self.samples), default=0)

    def sounding(self):
        """The first and last sample that sound (SOUNDING), or None in a silence."""
        peak = self.peak
        if peak == 0:
            return None
        limit = peak * SOUNDING
        loud = [i for i, s in enumerate(self.samples) if abs(s) > limit]
        return loud[0], loud[-1]

    def length(self):
        """How long it sounds, in seconds; 0 for a silence."""
        span = self.sounding()
        return (span[1] - span[0] + 1) / self.rate if span else 0.0

    def bands(self):
        """The share of its energy in each band of BAND_WIDTH Hz, over what sounds."""
        span = self.sounding()
        if not span:
            return [0.0] * BANDS
        part = [float(s) for s in self.samples[span[0]:span[1] + 1]]
        size = 1 << max(10, (len(part) - 1).bit_length())
        spectrum = _fft(part + [0.0] * (size - len(part)))
        energy = [0.0] * BANDS
        for k in range(1, size // 2):
            band = int(k * self.rate / size / BAND_WIDTH)
            if band < BANDS:
                energy[band] += abs(spectrum[k]) ** 2
        total = sum(energy) or 1.0
        return [e / total for e in energy]

    def likeness(self, other):
        """How alike two sounds' spectra are, from 0 to 1 (the cosine of their band energies)."""
        a, b = self.bands(), other.bands()
        norm = math.sqrt(sum(x * x for x in a) * sum(y * y for y in b))
        return sum(x * y for x, y in zip(a, b)) / norm if norm else 0.0


def _fft(values):
    """The discrete Fourier transform of a list whose length is a power of two."""
    n = len(values)
    if n == 1:
        return [complex(values[0])]
    even, odd = _fft(values[0::2]), _fft(values[1::2])
    turns = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + turns[k] for k in range(n // 2)] + [even[k] - turns[k]
                                                          for k in range(n // 2)]


def read_wav(path):
    """A recording the session made; a file the recorder is still writing reads up to where it
    has got (its header does not yet say how long it is)."""
    with open(path, "rb") as f:
        data = f.read()
    name = os.path.basename(path)
    layout, at = data.find(b"fmt ", 12), data.find(b"data", 12)
    if data[:4] != b"RIFF" or layout < 0 or at < 0:
        return Sound(array.array("h"), 48000, name)
    channels, rate = struct.unpack_from("<HI", data, layout + 10)
    (width,) = struct.unpack_from("<H", data, layout + 22)
    if width != 16 or channels != 1:
        raise ValueError(f"{path}: {channels} channels of {width} bits, expected mono 16-bit")
    body = data[at + 8:]
    samples = array.array("h")
    samples.frombytes(body[:len(body) // 2 * 2])
    return Sound(samples, rate, name)


class _SoundFileInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def theme_sound(name):
    """A sound of the freedesktop theme (as bell), decoded and mixed down to mono."""
    path = os.path.join(THEME, name + ".oga")
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(_SoundFileInfo)]
    library.sf_readf_short.restype = ctypes.c_int64
    library.sf_readf_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    library.sf_close.argtypes = [ctypes.c_void_p]
    info = _SoundFileInfo()
    handle = library.sf_open(path.encode(), 0x10, ctypes.byref(info))  # SFM_READ
    if not handle:
        raise FileNotFoundError(f"libsndfile cannot read {path}")
    buffer = (ctypes.c_short * (info.frames * info.channels))()
    frames = library.sf_readf_short(handle, buffer, info.frames)
    library.sf_close(handle)
    interleaved = array.array("h", bytes(buffer)[:frames * info.channels * 2])
    c = info.channels
    mono = array.array("h", (sum(interleaved[i:i + c]) // c
                             for i in range(0, len(interleaved), c)))
    return Sound(mono, info.samplerate, name)
