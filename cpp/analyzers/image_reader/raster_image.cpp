// The analyzer's image object: an encoded image whose header has been read,
// decoded on first use.
#include <leptonica/allheaders.h>

#include "analyzers/image_reader/reader.hpp"

namespace reader {

// The header is read before the object exists, so a DecodeError leaves nothing half built. Width
// and height are the announced ones until pixels() replaces them.
std::shared_ptr<Raster> Raster::open(std::string bytes) {
    imaging::Header h = imaging::read_header(bytes);
    auto r = std::make_shared<Raster>();
    r->format_ = h.format;
    r->width_ = int(h.width);
    r->height_ = int(h.height);
    r->bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return r;
}

// No encoded bytes are kept here: format_ stays Unknown, has_bytes() is false, bytes() must not be
// called and container() yields a default ContainerInfo.
std::shared_ptr<Raster> Raster::from_pix(imaging::PixPtr pix) {
    auto r = std::make_shared<Raster>();
    r->width_ = pixGetWidth(pix.get());
    r->height_ = pixGetHeight(pix.get());
    r->pix_ = std::move(pix);
    return r;
}

Pix* Raster::pixels() {
    // The lock is held through the decode, so threads arriving together wait and share one result.
    // A decode that throws leaves pix_ null, and the next call tries again.
    std::lock_guard<std::mutex> lock(mu_);
    if (!pix_) {
        if (!bytes_) throw imaging::DecodeError(imaging::DecodeError::Broken, "image has no pixels");
        pix_ = imaging::decode_rgb(*bytes_);
        width_ = pixGetWidth(pix_.get());
        height_ = pixGetHeight(pix_.get());
    }
    // The Raster keeps ownership, so the pointer must not be used after the Raster is gone.
    return pix_.get();
}

const imaging::ContainerInfo& Raster::container() {
    std::lock_guard<std::mutex> lock(mu_);
    if (!container_) {
        container_ = std::make_unique<imaging::ContainerInfo>(bytes_ ? imaging::walk_container(*bytes_)
                                                                     : imaging::ContainerInfo{});
    }
    return *container_;
}

// Kinds other than TooLarge and Unidentified, such as Broken, become ImageDecodeError.
void raise_decode_error(const imaging::DecodeError& e) {
    nb::module_ m = nb::module_::import_(kModule);
    const char* cls = e.kind() == imaging::DecodeError::TooLarge ? "DecompressionBombError"
                      : e.kind() == imaging::DecodeError::Unidentified ? "UnidentifiedImageError"
                                                                       : "ImageDecodeError";
    pyrt::raise(m.attr(cls), nb::str(e.what()));
}

nb::object wrap_raster(std::shared_ptr<Raster> r) {
    return nb::cast(RasterImage{std::move(r)});
}

nb::object open_image(nb::handle data) {
    Py_buffer view;
    if (PyObject_GetBuffer(data.ptr(), &view, PyBUF_SIMPLE) < 0) throw nb::python_error();
    // Copied before the release, since view.buf may not be read afterwards.
    std::string bytes(static_cast<const char*>(view.buf), std::size_t(view.len));
    PyBuffer_Release(&view);
    try {
        return wrap_raster(Raster::open(std::move(bytes)));
    } catch (const imaging::DecodeError& e) {
        raise_decode_error(e);
    }
}

// The caller gets a reference without ownership, so img must stay alive while it is used.
Raster& raster_of(nb::handle img) {
    if (!nb::isinstance<RasterImage>(img))
        pyrt::raise(nb::borrow(PyExc_TypeError),
                    nb::str("expected an image opened by the analyzer, got '{}'").format(nb::type_name(img.type())));
    return *nb::cast<RasterImage&>(img).raster;
}

}  // namespace reader
