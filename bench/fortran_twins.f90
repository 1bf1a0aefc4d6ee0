! The Fortran twins of five instrument readers: the same layouts read with gfortran's own
! formatted READ, so that the benchmark can set the C++ readers against them in one run.
! Each returns the number of points it read, or -1 when the file did not read.
module fortran_twins
  use iso_c_binding
  implicit none
  private
  public :: twin_free_format, twin_gsas_esd, twin_gsas_std, twin_dmc, twin_socabim
  integer, parameter :: unit = 41

contains

  function path_of(name) result(path)
    character(kind=c_char), dimension(*), intent(in) :: name
    character(len=:), allocatable :: path
    integer :: n, i
    n = 0
    do while (name(n + 1) /= c_null_char)
      n = n + 1
    end do
    allocate(character(len=n) :: path)
    do i = 1, n
      path(i:i) = name(i)
    end do
  end function path_of

  integer(c_int) function twin_free_format(name) bind(C, name="twin_free_format")
    character(kind=c_char), dimension(*), intent(in) :: name
    real :: start, step, finish
    real, allocatable :: y(:)
    integer :: n, i, ios
    twin_free_format = -1
    open(unit, file=path_of(name), status='old', action='read', iostat=ios)
    if (ios /= 0) return
    read(unit, *, iostat=ios) start, step, finish
    n = int((finish - start) / step + 1.5)
    allocate(y(n))
    read(unit, *, iostat=ios) (y(i), i = 1, n)
    close(unit)
    if (ios == 0) twin_free_format = n
  end function twin_free_format

  integer(c_int) function twin_gsas_esd(name) bind(C, name="twin_gsas_esd")
    character(kind=c_char), dimension(*), intent(in) :: name
    character(len=150) :: line
    real, allocatable :: y(:), e(:)
    integer :: n, i, bank, ios
    twin_gsas_esd = -1
    open(unit, file=path_of(name), status='old', action='read', iostat=ios)
    if (ios /= 0) return
    read(unit, '(A)', iostat=ios) line
    read(line(5:80), *, iostat=ios) bank, n
    allocate(y(n), e(n))
    read(unit, '(10F8.0)', iostat=ios) (y(i), e(i), i = 1, n)
    close(unit)
    if (ios == 0) twin_gsas_esd = n
  end function twin_gsas_esd

  integer(c_int) function twin_gsas_std(name) bind(C, name="twin_gsas_std")
    character(kind=c_char), dimension(*), intent(in) :: name
    character(len=150) :: line
    real, allocatable :: k(:), m(:)
    integer :: n, i, bank, ios
    twin_gsas_std = -1
    open(unit, file=path_of(name), status='old', action='read', iostat=ios)
    if (ios /= 0) return
    read(unit, '(A)', iostat=ios) line
    read(line(5:80), *, iostat=ios) bank, n
    allocate(k(n), m(n))
    read(unit, '(10(F2.0,F6.0))', iostat=ios) (k(i), m(i), i = 1, n)
    close(unit)
    if (ios == 0) twin_gsas_std = n
  end function twin_gsas_std

  integer(c_int) function twin_dmc(name) bind(C, name="twin_dmc")
    character(kind=c_char), dimension(*), intent(in) :: name
    character(len=80) :: title
    real :: start, step, finish
    real, allocatable :: y(:), s(:)
    integer :: n, i, ios
    twin_dmc = -1
    open(unit, file=path_of(name), status='old', action='read', iostat=ios)
    if (ios /= 0) return
    read(unit, '(A)', iostat=ios) title
    read(unit, *, iostat=ios)
    read(unit, *, iostat=ios) start, step, finish
    n = int((finish - start) / step + 1.005)
    allocate(y(n), s(n))
    read(unit, '(10F8.0)', iostat=ios) (y(i), i = 1, n)
    read(unit, '(10F8.0)', iostat=ios) (s(i), i = 1, n)
    close(unit)
    if (ios == 0) twin_dmc = n
  end function twin_dmc

  integer(c_int) function twin_socabim(name, n) bind(C, name="twin_socabim")
    character(kind=c_char), dimension(*), intent(in) :: name
    integer(c_int), value :: n
    character(len=150) :: line
    real :: angle
    real, allocatable :: y(:)
    integer :: i, ios
    twin_socabim = -1
    open(unit, file=path_of(name), status='old', action='read', iostat=ios)
    if (ios /= 0) return
    do
      read(unit, '(A)', iostat=ios) line
      if (ios /= 0) return
      if (line(1:13) == '_2THETACOUNTS') exit
    end do
    allocate(y(n))
    do i = 1, n
      read(unit, '(A)', iostat=ios) line
      if (ios /= 0) exit
      read(line, *, iostat=ios) angle, y(i)
      if (ios /= 0) exit
    end do
    close(unit)
    if (ios == 0) twin_socabim = n
  end function twin_socabim

end module fortran_twins
