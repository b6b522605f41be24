# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real pixels of an X display through Xlib (ctypes, no extra packages) and writes them as PNG.
Used by the end-to-end tests and by the start-up benchmark."""
import ctypes
import ctypes.util
import struct
import zlib

_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFFFFFFFFFF
_IS_VIEWABLE = 2


class _XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int),
                ('red_mask', ctypes.c_ulong), ('green_mask', ctypes.c_ulong), ('blue_mask', ctypes.c_ulong)]


class _XRectangle(ctypes.Structure):
    _fields_ = [('x', ctypes.c_short), ('y', ctypes.c_short), ('width', ctypes.c_ushort), ('height', ctypes.c_ushort)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int), ('height', ctypes.c_int),
                ('border_width', ctypes.c_int), ('depth', ctypes.c_int), ('visual', ctypes.c_void_p),
                ('root', ctypes.c_ulong), ('class_', ctypes.c_int), ('bit_gravity', ctypes.c_int),
                ('win_gravity', ctypes.c_int), ('backing_store', ctypes.c_int),
                ('backing_planes', ctypes.c_ulong), ('backing_pixel', ctypes.c_ulong),
                ('save_under', ctypes.c_int), ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                ('your_event_mask', ctypes.c_long), ('do_not_propagate_mask', ctypes.c_long),
                ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]


_x11 = ctypes.CDLL(ctypes.util.find_library('X11'))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XGetSelectionOwner.restype = ctypes.c_ulong
_x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XWindowAttributes)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

_xext = ctypes.CDLL(ctypes.util.find_library('Xext'))
_xext.XShapeGetRectangles.restype = ctypes.POINTER(_XRectangle)
_xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_int)]
_SHAPE_INPUT = 2

# A window can vanish between listing and asking about it; Xlib's default handler would end the process.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, event: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler(_ignore_errors)


class Image:
    """Pixels of a screen rectangle, RGB, with coordinates of the screen."""

    def __init__(self, left, top, width, height, rgb):
        self.left, self.top, self.width, self.height, self.rgb = left, top, width, height, rgb

    def contains(self, x, y):
        return self.left <= x < self.left + self.width and self.top <= y < self.top + self.height

    def pixel(self, x, y):
        """(r, g, b) at screen position (x, y)."""
        if not self.contains(x, y):
            raise IndexError(f'({x}, {y}) is outside the captured rectangle')
        i = ((y - self.top) * self.width + (x - self.left)) * 3
        return tuple(self.rgb[i:i + 3])

    def grey(self, x, y):
        """The pixel's value if it is a shade of grey, otherwise None."""
        r, g, b = self.pixel(x, y)
        return r if r == g == b else None

    def save_png(self, path):
        rows = b''.join(b'\0' + self.rgb[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 6)) +
                    chunk(b'IEND', b''))


class Screen:
    def __init__(self, display):
        self.display = _x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f'cannot open display {display}')
        self.root = _x11.XDefaultRootWindow(self.display)

    def close(self):
        if self.display:
            _x11.XCloseDisplay(self.display)
            self.display = None

    def grab(self, left, top, width, height):
        """What the screen shows in the rectangle (after compositing, when a compositor runs)."""
        image = _x11.XGetImage(self.display, self.root, left, top, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise RuntimeError('XGetImage failed')
        try:
            info = image.contents
            if info.bits_per_pixel != 32 or info.red_mask != 0xFF0000 or info.blue_mask != 0xFF:
                raise RuntimeError('unexpected pixel layout')
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
        finally:
            _x11.XDestroyImage(image)
        stride = width * 4
        rgb = bytearray(width * height * 3)
        for y in range(height):
            row = raw[y * info.bytes_per_line:y * info.bytes_per_line + stride]
            # The server's order is B, G, R, unused.
            rgb[y * width * 3 + 0:(y + 1) * width * 3:3] = row[2::4]
            rgb[y * width * 3 + 1:(y + 1) * width * 3:3] = row[1::4]
            rgb[y * width * 3 + 2:(y + 1) * width * 3:3] = row[0::4]
        return Image(left, top, width, height, bytes(rgb))

    def grab_raw(self, left, top, width, height):
        """The rectangle's bytes as the server sends them: cheap, for comparing frames."""
        image = _x11.XGetImage(self.display, self.root, left, top, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            return b''
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        finally:
            _x11.XDestroyImage(image)

    def composited(self):
        """True once a compositing manager owns the screen's compositing selection."""
        atom = _x11.XInternAtom(self.display, b'_NET_WM_CM_S0', 0)
        return _x11.XGetSelectionOwner(self.display, atom) != 0

    def viewable_windows(self):
        """The top-level windows currently shown, as (id, x, y, width, height)."""
        root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        _x11.XSync(self.display, 0)
        if not _x11.XQueryTree(self.display, self.root, ctypes.byref(root_return), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        shown = []
        try:
            for i in range(count.value):
                attributes = _XWindowAttributes()
                if (_x11.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes)) and
                        attributes.map_state == _IS_VIEWABLE and attributes.width > 1 and attributes.height > 1):
                    shown.append((children[i], attributes.x, attributes.y, attributes.width, attributes.height))
        finally:
            if children:
                _x11.XFree(children)
        return shown

    def input_shape(self, window):
        """The rectangles of the window that take pointer input, in the window's coordinates; a window whose
        input shape was never set answers with one rectangle, its whole self."""
        count, ordering = ctypes.c_int(), ctypes.c_int()
        rectangles = _xext.XShapeGetRectangles(self.display, window, _SHAPE_INPUT, ctypes.byref(count),
                                               ctypes.byref(ordering))
        if not rectangles:
            return []
        try:
            return [(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height)
                    for i in range(count.value)]
        finally:
            _x11.XFree(rectangles)
