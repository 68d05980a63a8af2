/*
 * Encodes RGBA bytes to PNG and decodes PNG to RGBA bytes, wholly in memory, through libpng. An Io
 * object carries the input position, the output vector and the error text to the callbacks. Any
 * libpng failure jumps back to the setjmp in encodePng or readPng, which frees the libpng structs
 * and returns an empty result. Decoding checks the size limits before allocating pixels, and both
 * public readers share readPng.
 */
#include "engine/render/PngImage.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// libpng reports errors by longjmp: every C++ object the error path needs is made
// before setjmp and reached through pointers, so skipping frames leaks nothing.
struct Io {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  // Never passes size, so size - pos in readBytes cannot wrap around.
  std::size_t pos = 0;
  // Set only when encoding; the vector belongs to encodePng.
  std::vector<std::uint8_t>* out = nullptr;
  std::string error;
  std::string tooLarge;  // made before setjmp: png_error must not skip a destructor
};

void onError(png_structp png, png_const_charp message) {
  auto* io = static_cast<Io*>(png_get_error_ptr(png));
  // The text is copied into Io before the jump, so it is still there when readPng reports it.
  io->error = message ? message : "unknown error";
  // libpng requires its error handler not to return, hence the jump.
  png_longjmp(png, 1);
}

// Warnings are dropped, and the image is still processed.
void onWarning(png_structp, png_const_charp) {}

void writeBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* io = static_cast<Io*>(png_get_io_ptr(png));
  io->out->insert(io->out->end(), data, data + n);
}

// The output is a vector in memory, so there is nothing to flush.
void flushNothing(png_structp) {}

void readBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* io = static_cast<Io*>(png_get_io_ptr(png));
  // Compared with the bytes left instead of adding n to pos, a sum that could overflow.
  if (n > io->size - io->pos) png_error(png, "the image data ends early");
  std::memcpy(data, io->data + io->pos, n);
  io->pos += n;
}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                    PngEffort effort) {
  // A wrong byte count is refused here because the row pointers below would otherwise reach
  // outside the span. For example, 2 x 3 pixels need exactly 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return {};
  auto out = std::make_unique<std::vector<std::uint8_t>>();
  auto io = std::make_unique<Io>();
  io->out = out.get();
  auto rows = std::make_unique<std::vector<png_bytep>>(static_cast<std::size_t>(height));
  // libpng takes non-const row pointers even for writing, so the const is cast away.
  for (int y = 0; y < height; ++y)
    (*rows)[y] = const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * width * 4);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, io.get(), onError, onWarning);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 when first called and nonzero after an error, so this branch cleans up both a
  // failed info allocation and any later failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  // Set after setjmp, as are all further calls that may raise an error.
  png_set_write_fn(png, io.get(), writeBytes, flushNothing);
  // Snapshots are mostly flat colour: one cheap row filter and fast compression lose
  // little size on them and save most of the time.
  if (effort == PngEffort::Snapshot) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 3);
  } else {
    // Other efforts skip row filtering and use a lower compression level still, trading size for
    // speed.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows->data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Moves the bytes out, so the finished file is not copied.
  return std::move(*out);
}

namespace {

// The whole image, or its header only (size and checks, no pixels) when `headerOnly`.
std::optional<PngImage> readPng(std::span<const std::uint8_t> bytes, std::string* error,
                                int maxSide, bool headerOnly) {
  // The error pointer is optional; a null one just loses the text.
  auto fail = [&](const std::string& why) -> std::optional<PngImage> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The length is tested first because the signature check reads 8 bytes.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG image");

  auto io = std::make_unique<Io>();
  io->data = bytes.data();
  io->size = bytes.size();
  // A negative maxSide becomes 0, which refuses every image, and one above kMaxPngSide is lowered
  // to it.
  const long long side = std::clamp(maxSide, 0, kMaxPngSide);
  io->tooLarge = "the image is larger than " + std::to_string(side) + " a side";
  auto image = std::make_unique<PngImage>();
  auto rows = std::make_unique<std::vector<png_bytep>>();

  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, io.get(), onError, onWarning);
  if (!png) return fail("out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // An empty error text means no handler ran, so the info struct could not be allocated.
    return fail(io->error.empty() ? "out of memory" : io->error);
  }
  png_set_read_fn(png, io.get(), readBytes);
  // Makes libpng itself refuse larger headers while reading them.
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  // Multiplied as long long, since two 32-bit sides can overflow: 100000 x 100000 is 10^10.
  if (static_cast<long long>(w) * h > kMaxPngPixels) png_error(png, "the image is too large");
  if (static_cast<long long>(std::max(w, h)) > side) png_error(png, io->tooLarge.c_str());
  // Pixel data has not been read at this point, so damage in it goes unnoticed in this mode and
  // rgba stays empty.
  if (headerOnly) {
    png_destroy_read_struct(&png, &info, nullptr);
    image->width = static_cast<int>(w);
    image->height = static_cast<int>(h);
    return std::move(*image);
  }
  // Read before the transformations below, so it describes the file's own layout. Together they
  // bring each layout to 8-bit RGBA.
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palette and low-depth grey to 8 bits, transparency chunk to alpha
  png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  // Opaque alpha is added only if the file has neither an alpha channel nor a transparency chunk,
  // which png_set_expand already turns into alpha.
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Must follow the transformations, so that the row size read next reflects them.
  png_read_update_info(png, info);
  // Each row gets exactly w x 4 bytes below; a longer decoded row would write past its end.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4)
    png_error(png, "unsupported pixel layout");

  image->width = static_cast<int>(w);
  image->height = static_cast<int>(h);
  image->rgba.resize(static_cast<std::size_t>(w) * h * 4);
  // The row pointers are taken only after rgba has its final size, because resizing could move its
  // storage.
  rows->resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    (*rows)[y] = image->rgba.data() + static_cast<std::size_t>(y) * w * 4;
  // Reads every interlace pass into the same rows, so they end up holding the complete image.
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);  // checks the rest of the file up to its end marker
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(*image);
}

}  // namespace

std::optional<PngImage> decodePng(std::span<const std::uint8_t> bytes, std::string* error,
                                  int maxSide) {
  // Passes headerOnly as false, so the whole file must decode for a result to be returned.
  return readPng(bytes, error, maxSide, false);
}

std::optional<PngImage> readPngHeader(std::span<const std::uint8_t> bytes, std::string* error,
                                      int maxSide) {
  // Applies the same signature and size checks as decodePng, without the cost of decompressing
  // pixels.
  return readPng(bytes, error, maxSide, true);
}

}  // namespace engine
